// Placement helpers for bars.
#pragma once

class CRebarPlacing {
public:
    // 1 when the angle dAng (degrees) lies on the counter-clockwise sweep from
    // dAngStt to dAngEnd, both ends included. Angles are taken modulo 360, so
    // the sweep may pass 0 and its end may be given above 360; a sweep of 360
    // degrees or more holds every angle.
    static int IsIncludeAngle(double dAng, double dAngStt, double dAngEnd);
};
