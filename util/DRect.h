// A plan rectangle of doubles, y pointing up: left and right are the least
// and greatest x, top and bottom the greatest and least y.
#pragma once

class CDRect {
public:
    double left;
    double top;
    double right;
    double bottom;

    CDRect() : left(0), top(0), right(0), bottom(0) {}
    CDRect(double l, double t, double r, double b) : left(l), top(t), right(r), bottom(b) {}
};
