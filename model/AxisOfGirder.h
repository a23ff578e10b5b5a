// The axis of one girder over the spans of a segment, as the girder offsets
// on section lines use it, for one call.
//
// The axis is a polyline: from far before the first girder start through
// that start, the midpoints between the girder ends at every inner support
// and the last girder end to far beyond. A girder end needs the girder slope
// (two pavement lists), but it lies on its span's shoe chord, at most
// |girder end to shoe| + |girder height| beyond the shoe: the slope only
// shortens the first and scales the second by less than one. So every vertex
// lies within a known distance of a stand-in that the shoes give, and a
// piece of the axis is worked out exactly only when its stand-in piece,
// widened by those distances, comes near the section line; the others cannot
// be crossed. Exact vertices are the rule's expressions, so the offsets are
// the same bit for bit.
#pragma once

#include <vector>

#include "model/KorvaneApp.h"
#include "util/Point.h"

class CSpanData;

class CKorvaneApp::AxisOfGirder {
public:
    // A span's shoes and girder-end bounds for one girder.
    struct Piece {
        CDPoint p1, p2;
        double rStt, rEnd;
    };

    // The support records of the segment's spans, read once for every
    // girder of a call.
    struct Spans {
        Spans(const CKorvaneApp& app, const CSegData& seg);
        const CKorvaneApp& app;
        long j0 = 0, nSpan = 0;
        bool bEmpty = true;  // a segment of one support: no piece
        struct Side {
            const CJijumData* pJ = NULL;
            bool bBeam = false;  // shoes are the girder table's
        };
        std::vector<Side> stt, end;
        std::vector<const CSpanData*> spans;
        // Girders that every span has a record of: below nBeams and not
        // missing in any span.
        long nBeams = 0;
        std::vector<bool> bMissing;

        // Girders 0 .. nGirders - 1 read their pieces span by span, all
        // girders of a span together (after their axes have been made).
        void ReadTogether(long nGirders) { nTogether = nGirders; }
        const Piece* Together(long k, long i) const;
        Piece Read(long k, long i) const;

    private:
        long nTogether = 0;
        mutable long nRead = 0;
        mutable std::vector<Piece> together;
    };

    // Refuses a girder that some span has no record of, as reading the
    // whole axis would.
    AxisOfGirder(const Spans& spans, long nG);

    // The offset from the base alignment where the line through q along D
    // first crosses the axis; 0 when it crosses nowhere.
    double Offset(CDPoint q, CDPoint D);
    // Where along that line, as the distance t from q along the unit n, the
    // first crossing can lie: 0 when the line cannot cross the axis, 1 with
    // every possible crossing in [lo, hi], -1 when no bound is known.
    int Reach(CDPoint q, CDPoint n, double& lo, double& hi);

private:
    struct Ends {
        long i;
        CDPoint eStt, eEnd;
    };
    const Piece& PieceAt(long i);
    bool StandIn(long v, CDPoint n, CDPoint& xy, double& d, double& t);
    bool Loose(long v, CDPoint& xy, double& r);
    CDPoint Vertex(long v);
    const Ends& EndsOf(long i);
    static bool MayCross(double dA, double dB, double rho);

    const Spans& m_spans;
    const long m_nG;
    std::vector<Piece> m_pieces;
    std::vector<Ends> m_ends;
    // The first piece a section line may cross, once Reach has found it for
    // that line (Offset must then be asked about the same line).
    long m_nFirst = 1;
};
