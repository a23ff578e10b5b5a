// Road and railway alignments.
//
// CVLine is the vertical profile, CLineInfo one alignment (plan, profile,
// crossfall, cant), CLineInfoApp a project's set of alignments, itself the
// first of them.
//
// Conventions
// - Lengths, stations, offsets and elevations in millimetres.
// - An offset (dis) is positive to the right of the direction of stationing:
//   P(sta, dis) = P(sta) + dis * N with N = (T.y, -T.x), T the unit tangent.
// - A relative direction dir = (cos a, sin a) is the angle a turned from the
//   tangent: the absolute direction is T.Rotate(dir); (0, 1) is square to the
//   alignment, pointing left. An absolute direction is a plan unit vector.
// - Curves turning left (counter-clockwise) have positive curvature.
// - Before its start and after its end an alignment continues along its end
//   tangents, so stations outside its range still have points.
//
// Definitions and answers
// The setters change the definition only. SetDataIp checks the definition
// and computes from it what the queries answer; until then, and after a
// SetDataIp that failed, an alignment has no geometry: points are (0, 0),
// directions (1, 0), station queries give the station they were given,
// lengths, elevations, slopes and offsets are 0 and every search fails.
// Loading an archive computes the loaded definitions at once.
#pragma once

#include <memory>
#include <vector>

#include "platform/afx/afx.h"
#include "platform/alignment/LineElement.h"
#include "util/Point.h"

// A point of the plan definition. The first point is the start (BP), the last
// the end (EP); every point between is an intersection point (IP) of two
// tangents, rounded by a circular curve of radius m_dRadius with a clothoid
// transition on either side. The transitions are given by their parameter A,
// or by their length when m_bTransByLength is set; 0 means none. Radius and
// transitions of BP and EP are not used; an IP where the tangents do not turn
// has no curve.
struct CLineIpData {
    CDPoint m_xy;
    double m_dRadius = 0;
    double m_dTransIn = 0;   // before the arc
    double m_dTransOut = 0;  // after the arc
    BOOL m_bTransByLength = FALSE;
};

// A vertical intersection point: station, elevation and the length of the
// parabolic vertical curve centred on it (not used at the first and last).
struct CLineVipData {
    double m_dStation = 0;
    double m_dElevation = 0;
    double m_dLenCurve = 0;
};

// A station record with one value for each side: crossfall (rise per unit
// width away from the alignment, -0.02 for a 2 % fall to the edge) or cant
// (mm, positive raising the right rail) of the left and right side.
struct CLineSideData {
    double m_dStation = 0;
    double m_dLeft = 0;
    double m_dRight = 0;
};

class CVLine : public CObject {
public:
    CVLine();
    ~CVLine() override;
    CVLine& operator=(const CVLine& src);
    void Serialize(CArchive& ar) override;

    // Definition: vertical intersection points in increasing station order.
    long AddVip(double sta, double el, double lenCurve = 0);
    long GetQtyVip() const;
    CLineVipData GetVip(long n) const;  // a default record for n out of range
    BOOL SetVip(long n, const CLineVipData& vip);
    void RemoveAllVip();

    // Planned elevation: grade lines between the VIPs, parabolas over the
    // vertical curves, the first and last grade continued beyond the ends
    // (a single VIP gives a level profile).
    double GetElevationPlanEl(double sta) const;
    // Stations of the first and last computed VIP (0 without a profile).
    double GetStationVipFirst() const;
    double GetStationVipLast() const;

protected:
    // Checks the profile definition; on success the queries answer from it,
    // otherwise sError says why and the profile is cleared.
    BOOL CalcProfile(CString& sError);
    void ClearProfile();

private:
    std::vector<CLineVipData> m_vVip;      // definition
    std::vector<CLineVipData> m_vVipCalc;  // computed profile
    std::vector<double> m_vGrade;          // grade after each computed VIP
};

class CLineInfo : public CVLine {
public:
    CLineInfo();
    ~CLineInfo() override;
    CLineInfo& operator=(const CLineInfo& src);
    void Serialize(CArchive& ar) override;

    // ---- Definition ----
    void SetStationBp(double sta);
    double GetStationBp() const;
    long AddIp(const CLineIpData& ip);
    long GetQtyIp() const;
    CLineIpData GetIp(long n) const;  // a default record for n out of range
    BOOL SetIp(long n, const CLineIpData& ip);
    void RemoveAllIp();
    // Crossfall and cant records in increasing station order (equal stations
    // make a step: the later record holds from that station on).
    long AddPyungubae(double sta, double left, double right);
    long GetQtyPyungubae() const;
    CLineSideData GetPyungubaeData(long n) const;
    void RemoveAllPyungubae();
    long AddCant(double sta, double left, double right);
    long GetQtyCant() const;
    CLineSideData GetCantData(long n) const;
    void RemoveAllCant();
    // Distance between the rail centre lines over which the cant is measured
    // (1500 by default).
    void SetLenCantBase(double len);
    double GetLenCantBase() const;

    // Checks the whole definition and computes the alignment from it: the
    // element chain tangent, clothoid, arc, clothoid, tangent, ... from the
    // points, stationed continuously from the start station. Returns TRUE, or
    // FALSE with the reason appended to sMessage (which is otherwise left as
    // it is) and the alignment left without geometry.
    virtual BOOL SetDataIp(CString& sMessage);
    BOOL IsCalculated() const;
    long GetQtyElement() const;  // elements of the computed chain
    const CLineElement* GetElement(long n) const;  // NULL out of range

    // ---- Stations and points ----
    double GetStationBpLine() const;  // start station of the computed alignment
    double GetStationEpLine() const;  // end station
    CDPoint GetXyLine(double sta) const;
    CDPoint GetXyLineDis(double sta, double dis) const;
    CDPoint GetAngleAzimuth(double sta) const;  // absolute unit tangent
    // 1 on a curve turning left (clothoids included), -1 turning right, 0 on
    // a tangent and beyond the ends.
    int GetDirectionRotate(double sta) const;
    // Smallest radius met between the two stations (either order); 0 when the
    // range meets no curve.
    double GetRadiusMin(double sta1, double sta2) const;

    // ---- Skew lines ----
    // The line through P(sta, disFrom) in the relative direction dir meets
    // the parallel at offset dis at the station returned (the crossing
    // nearest sta; sta itself when the line runs parallel and never meets it).
    double GetStationByScInLine(double sta, double dis, CDPoint dir, double disFrom = 0) const;
    // That point: GetXyLineDis(GetStationByScInLine(sta, dis, dir), dis).
    CDPoint GetXyLineDisByAng(double sta, double dis, CDPoint dir) const;
    // P(sta) - len * D with D = T(sta).Rotate(dir): a positive length reaches
    // positive offsets when dir is (0, 1).
    CDPoint GetXyLineByLengthAndAngle(double sta, double len, CDPoint dir) const;
    // Where the line through P(sta) along T(sta).Rotate(dir) meets the
    // parallel at offset dis of pOther (the crossing nearest P(sta), within
    // pOther's search window); (0, 0) when they do not meet.
    CDPoint GetXyMatchLineDis(double sta, CDPoint dir, const CLineInfo* pOther, double dis) const;
    // The offset from this alignment of the point where that line meets
    // pTarget (offset 0); 0 when they do not meet.
    double GetDisMatchAngByTargetLine(const CLineInfo* pTarget, double sta, CDPoint dir) const;
    // The relative direction at sta2 of the parallel to the line through sta1
    // in the relative direction dir; ByOffsetWidth is the same at sta1 + w.
    CDPoint GetAngleByOffset(double sta1, double sta2, CDPoint dir) const;
    CDPoint GetAngleByOffsetWidth(double sta1, double w, CDPoint dir) const;

    // ---- Searches (within the search window) ----
    // The window [staMin, staMax] when staMin < staMax, else the search
    // window. sta is written only when TRUE is returned.
    // Station of the perpendicular foot of xy nearest to it.
    BOOL GetStationMatchVerticalByXy(CDPoint xy, double& sta, double staMin = 0, double staMax = 0) const;
    // Signed offset of xy from its nearest foot within the search window, or
    // from the nearest foot anywhere when the window holds none.
    double GetDisMatchVerticalByXy(CDPoint xy) const;
    // Station where the line through xy in the absolute direction dirAbs
    // meets the parallel at offset dis (the crossing nearest xy).
    BOOL GetStationMatchByXyAndAngle(CDPoint xy, CDPoint dirAbs, double& sta, double dis = 0,
                                     double staMin = 0, double staMax = 0) const;
    // Station where the segment p1-p2 crosses the parallel at offset dis (the
    // crossing nearest p1).
    BOOL GetStationMatchSegment(CDPoint p1, CDPoint p2, double& sta, double dis = 0) const;
    // The search window: the projections and crossings above consider only
    // stations in [sta1, sta2] (either order), which may reach beyond the
    // ends of the alignment along its end tangents; with bClamp the window
    // is cut to the alignment's own range. Until set, the window is the
    // alignment's own range.
    void SetSearchIpBySta(double sta1, double sta2, BOOL bClamp = FALSE);
    void ResetSearchIp();
    double GetStationSearchStt() const;
    double GetStationSearchEnd() const;

    // ---- Along an offset line ----
    // Length along the parallel at offset dis from sta1 to sta2 (negative when
    // sta2 < sta1).
    double GetLengthByDis(double sta1, double sta2, double dis = 0) const;
    // The station reached from sta by the length len (either sign) along the
    // parallel at offset dis.
    double GetStationByDisLength(double sta, double len, double dis = 0) const;
    // The station reached from sta by a chord of length |len| on that
    // parallel, forwards for len > 0, backwards for len < 0.
    double GetStationBySegment(double sta, double len, double dis = 0) const;

    // ---- Crossfall and cant ----
    // Crossfall of the side that dis lies on (dis >= 0 right), interpolated
    // linearly between records and held beyond the first and last.
    double GetPyungubae(double sta, double dis) const;
    double GetPyungubaeRight(double sta, BOOL bRight) const;
    // Slope dy/dx of the track plane on the side that dis lies on: the cant c
    // over the base b gives c / sqrt(b^2 - c^2), positive rising to the right.
    double GetGiulCant(double sta, double dis) const;

private:
    void ClearLine();
    // Pieces of the extended alignment overlapping [lo, hi] in station order:
    // the start tangent extension, the elements, the end extension; fn(e, ua,
    // ub) with ua <= ub distances from the piece's start.
    template <class Fn>
    void ForEachPiece(double lo, double hi, Fn fn) const;
    // Calls search(e, ua, ub) for the end extensions that [lo, hi] reaches
    // and for the elements overlapping it that the bounding-circle tree
    // cannot rule out, nearer subtrees first: bound(c, r, s0, s1) is a lower
    // bound of the score of anything within r of c at stations s0..s1, and a
    // subtree is left out when it exceeds best, the score found so far.
    template <class Bound, class Search>
    void SearchPieces(double lo, double hi, const double& best, Bound bound, Search search) const;
    template <class Bound, class Search>
    void SearchNode(long k, double lo, double hi, const double& best, Bound& bound, Search& search) const;
    long BuildNode(long first, long last);
    long FindElement(double sta) const;  // element holding sta, clamped to the chain
    void Eval(double sta, CDPoint& xy, CDPoint& t, double& k) const;
    void GetSearchRange(double staMin, double staMax, double& lo, double& hi) const;
    BOOL FindFoot(CDPoint xy, double lo, double hi, double& sta, double& dist) const;
    BOOL FindLineCrossing(CDPoint org, CDPoint dirAbs, double dis, double lo, double hi,
                          double tMin, double tMax, double staNear, double& sta) const;
    BOOL Calc(CString& sError);
    BOOL CalcPlan(CString& sError);
    double SideValue(const std::vector<CLineSideData>& table, double sta, BOOL bRight) const;

    // Definition.
    double m_dStationBp;
    std::vector<CLineIpData> m_vIp;
    std::vector<CLineSideData> m_vPyungubae;
    std::vector<CLineSideData> m_vCant;
    double m_dLenCantBase;

    // Computed by SetDataIp.
    BOOL m_bCalc;
    std::vector<CLineElement> m_vElem;
    std::vector<CLineNode> m_vNode;  // bounding-circle tree, root first
    CLineElement m_rayBp;  // tangent extension before the start
    CLineElement m_rayEp;  // and after the end
    double m_dStaBp;
    double m_dStaEp;
    std::vector<CLineSideData> m_vPyungubaeCalc;
    std::vector<CLineSideData> m_vCantCalc;
    double m_dLenCantBaseCalc;

    // Search window.
    BOOL m_bSearch;
    double m_dSearchStt;
    double m_dSearchEnd;
    BOOL m_bSearchClamp;
};

class CLineInfoApp : public CLineInfo {
public:
    CLineInfoApp();
    ~CLineInfoApp() override;
    CLineInfoApp& operator=(const CLineInfoApp& src);
    void Serialize(CArchive& ar) override;

    // Alignment n of the set: 0 is the set itself; NULL outside the set.
    CLineInfo* GetLine(long n);
    const CLineInfo* GetLine(long n) const;
    long GetQtyLine() const;  // the set itself included, so at least 1
    // Appends a new empty alignment and returns it; its index is
    // GetQtyLine() - 1.
    CLineInfo* AddLine();
    // Removes and deletes alignment n (1 .. GetQtyLine() - 1); the ones after
    // it move down by one. FALSE for any other n.
    BOOL RemoveLine(long n);

    // Computes every alignment of the set; FALSE when any of them is invalid,
    // with "선형 n: " and the reason appended to sMessage for each invalid
    // alignment (n counted from 1: alignment 0 is "선형 1").
    BOOL SetDataIp(CString& sMessage) override;

    // Rail gauge of the project's tracks (1435 by default).
    double GetGauge() const;
    void SetGauge(double gauge);

private:
    std::vector<std::unique_ptr<CLineInfo>> m_vLine;  // alignments 1, 2, ...
    double m_dGauge;
};
