// The deck section at one station, for the members of one call.
//
// A node list, a pavement list or an elevation on the deck asks for the same
// values many times: the segment at the station, the slab edges and width
// along a section line, the automatic variable elements, the rate and actual
// width of every element and whether the base alignment splits one. DeckAt
// works each out the first time it is asked and keeps it for the rest of the
// call, by the same expressions in the same order as the public member of
// that name, so that the answers stay the same bit for bit. It lives on the
// stack of one public call and nothing outlives it: hosts write the records
// directly and the next call must see what they wrote.
#pragma once

#include "model/KorvaneData.h"
#include "util/Point.h"

class CKorvaneData::DeckAt {
public:
    DeckAt(const CKorvaneData& data, double sta);
    DeckAt(const DeckAt&) = delete;
    DeckAt& operator=(const DeckAt&) = delete;

    double Sta() const { return m_sta; }
    // GetNumSegByStation and the segment's element count (QtyHDanIn).
    long Seg();
    long QtyHDan();
    // GetXySlabEdge, GetDisSlabAct and GetWidSlabAct along vAng.
    CDPoint XySlabEdge(CDPoint vAng, BOOL bLeft);
    double DisSlab(CDPoint vAng, BOOL bLeft);
    double WidSlab(CDPoint vAng);
    // GetRateHDanAct and GetLenHDanAct.
    double Rate(CDPoint vAng, long n);
    double LenAct(CDPoint vAng, long n, CDPoint& vRate);
    double LenAct(CDPoint vAng, long n);
    // GetLenHDanActSum, IsSpliteHDanInput and GetQtyHDanAct (square).
    double LenActSum(long n);
    long Split();
    long QtyAct();
    // GetSlopeHDanByStation.
    double Slope(long n, long nPrev);

private:
    // What depends on the direction of the section line.
    struct Section {
        CDPoint v;
        bool bUsed = false;
        int nSkew = -1;
        bool bEdge[2] = {false, false};
        CDPoint edge[2];
        bool bDis[2] = {false, false};
        double dis[2] = {0, 0};
        bool bWid = false;
        double wid = 0;
        // Rates of the elements, and the points on the section line at the
        // element boundaries that the rates measure between.
        bool bRate[nMaxSlabNode] = {};
        double rate[nMaxSlabNode] = {};
        bool bBound[nMaxSlabNode + 1] = {};
        CDPoint bound[nMaxSlabNode + 1];
        bool bW = false, bS = false;
        double W = 0, S = 0;
    };
    Section& For(CDPoint vAng);
    bool Skew(Section& s);
    double RateOf(Section& s, long n);
    CDPoint Bound(Section& s, long k);
    void Automatic(long& nCount, long& nShare, long n);
    const CLineInfo& Base();

    const CKorvaneData& m_d;
    const double m_sta;
    bool m_bSeg = false;
    long m_seg = 0;
    bool m_bQty = false;
    long m_nQty = 0;
    bool m_bJijum = false;
    long m_nJijum = 0, m_nSide = 0;
    const CLineInfo* m_pBase = NULL;
    bool m_bAxis = false;
    CDPoint m_xyAxis, m_az;
    int m_nVar = -1;
    bool m_bAuto = false;
    long m_nAutoLeft = -1, m_nAutoRight = -1;
    bool m_bSplit = false;
    long m_nSplit = -1;
    Section m_square, m_other;
};
