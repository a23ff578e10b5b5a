// The project object a host keeps: the project model with its geometry.
#pragma once

#include <vector>

#include "model/KorvaneData.h"

class CBeamData;
class CGuardWall;
class CDPointArray;

class CKorvaneApp : public CKorvaneData {
public:
    CKorvaneApp();
    ~CKorvaneApp() override;
    CKorvaneApp& operator=(const CKorvaneApp& obj)
    {
        CKorvaneData::operator=(obj);
        return *this;
    }

    // --- girder plan geometry (KorvaneGirderPlan.cpp) -----------------------------
    // A girder is girder nG of span nSpan of segment nSeg, or girder nG of the
    // span starting at support nJijum (counted over the bridge). Its axis runs
    // from its shoe on side 1 of that support to its shoe on side 0 of the
    // next one; g is the slope between the two. bStt names the start end (at
    // nJijum), else the end (at nJijum + 1); bUpper the girder top, else the
    // shoe level; bLeft the flange edge left of the axis direction. Segment,
    // span, support, side and girder numbers that name nothing raise
    // CInvalidArgException.
    //
    // Unit plan direction of the axis (the zero vector for shoes that
    // coincide) and (cos a, sin a) of the longitudinal angle a = atan(g).
    CDPoint GetDirBeamPlan(long nSeg, long nSpan, long nG) const;
    CDPoint GetDirBeamJong(long nSeg, long nSpan, long nG) const;
    // Plan distance from the shoe to the girder end: the stored length laid
    // along the slope (profile and crossfall), at the top shifted by the
    // mid-span height's lean; the ByInputOption form with the slope terms
    // and the end corrections of the girder-arrangement options.
    double GetLenBeamGirToShoeActByUpper(long nJijum, long nG, BOOL bStt, BOOL bUpper) const;
    double GetLenBeamGirToShoeByInputOption(long nJijum, long nG, BOOL bStt) const;
    // Girder end on the axis, and the top-flange edge beside it (half the
    // mid-span upper flange width off the axis).
    CDPoint GetXyBeamSttEnd(long nJijum, long nG, BOOL bStt, BOOL bUpper) const;
    CDPoint GetXyBeamSttEndLeftRight(long nJijum, long nG, BOOL bStt, BOOL bLeft, BOOL bUpper) const;
    CDPoint GetXyBeamSttEndByInputOption(long nJijum, long nG, BOOL bStt) const;
    CDPoint GetXyBeamSttEndLeftRightByInputOption(long nJijum, long nG, BOOL bStt, BOOL bLeft) const;
    // Plan length end to end at shoe level, and the gap over the support
    // after span nSpan to the same girder of the next span of the segment
    // (0 for the segment's last span).
    double GetLengthBeamPlan(long nSeg, long nSpan, long nG) const;
    double GetLengthBetweenBeamToBeam(long nSeg, long nSpan, long nG) const;
    // Offset from the base alignment of the point where the skew line at sta
    // (vAng relative to the tangent) meets girder nG of the segment: its
    // axis polyline over the segment's spans for a girder segment whose
    // first span has girders at both ends, else its alignment and offset at
    // the segment's first support. 0 when they do not meet.
    double GetDisGirderFromCenLine(long nSeg, double sta, CDPoint vAng, long nG) const;
    // (offset, elevation) of the top centre of girder nG under the slab on
    // the skew line at sta, or of its bottom without bUpper.
    CDPoint GetXyBeamFrontBase(double sta, CDPoint vAng, long nG, BOOL bUpper) const;
    // The stored offset of the girder at a support side, or (bByShoe) the
    // offset of its stored shoe point from the alignment set.
    double GetDistGirderOnJijum(long nJijum, long nSide, long nG, BOOL bByShoe) const;
    // Some segment has PSC or IPC girders; some segment has PF girders.
    BOOL IsPSC() const;
    BOOL IsPF() const;
    // The supports lie within the base alignment's plan and profile.
    BOOL IsValidStationOfDeck() const;
    // Segment number at the first support of the given name (-1 for none).
    long GetSegNoByJijumSz(CString sName, long nSide) const;

    // --- cross beams (KorvaneCrossBeam.cpp) --------------------------------------
    // Cross beam nCross of girder nG of span nSpan of segment nSeg joins it to
    // girder nG + 1. PSC girders take their cross beams from the girder
    // record: 0 the start end cross beam, 1 .. m_nQtyCrossBeam (at most 5) the
    // interior ones, m_nQtyCrossBeam + 1 the end one; other girders from the
    // span's list of girder nG, entry k = (distance from the previous, angle
    // to the girder in degrees). bLeft names the lower-flange edge left of
    // the girder's direction; nPos -1 the face toward the girder start, 0 the
    // middle, 1 the face toward its end; bAtThisGirder the end at girder nG,
    // else the end at girder nG + 1. A cross beam or panel that does not
    // exist gives (0, 0).
    //
    // Lower-flange edge at the girder end (the option-length end moved in by
    // the segment's end-zone dimension at the segment's ends).
    CDPoint GetPointCrossWebSttEnd(long nSeg, long nSpan, long nG, BOOL bStt, BOOL bLeft) const;
    // Lower-flange edge at the start (bPanelStt) or end of web panel nPanel,
    // or (bHunch) where its flange haunch ends.
    CDPoint GetPointCrossWebHunchPlan(long nSeg, long nSpan, long nG, long nPanel, BOOL bPanelStt, BOOL bLeft,
                                      BOOL bHunch) const;
    // A PSC cross beam on the girder axis.
    CDPoint GetPointCrossOnBeamCenter(long nSeg, long nSpan, long nG, long nCross) const;
    CDPoint GetPointCrossBeamPlan(long nSeg, long nSpan, long nG, long nCross, long nPos, BOOL bAtThisGirder) const;
    // Plan direction and (cos, sin) of the listed angle.
    CDPoint GetDirCrossBeam(long nSeg, long nSpan, long nG, long nCross) const;
    CDPoint GetAngleCrossBeam(long nSeg, long nSpan, long nG, long nCross) const;
    // Direction from the cross beam's end at girder nG + 1 to its end at nG,
    // relative to girder nG: between its flange-edge ends, or (Base) between
    // the two girder axes, whose points go to pAtThis and pAtNext.
    CDPoint GetAngleCrossBeamReal(long nSeg, long nSpan, long nG, long nCross) const;
    CDPoint GetAngleCrossBeamBase(long nSeg, long nSpan, long nG, long nCross, CDPoint* pAtThis,
                                  CDPoint* pAtNext) const;
    // Fill the span lists (nSpan -1: every span of the segment): evenly
    // spaced between the two shoes, or following the standard girder's cross
    // beams; then the angles between neighbouring girders.
    void SetDataDefaultCrossBeamArrange(long nSeg, long nSpan);
    void SetAdjustCrossBeamByStdGirder(long nSeg, long nSpan);

    // --- girder elevations and gradients (KorvaneGirderEl.cpp) --------------------
    // A support side (nJijum, nSide) names its segment and the span of it that
    // starts at the support (at the segment's last support, the span that
    // ends there). sta and dis: a station and offset of the square section.
    // Elevations in millimetres; the results that the model rounds are
    // rounded to 3 decimals.
    //
    // Lowest pavement height (relative to the profile) over the top-flange
    // edges, widened by the layout's width beside the flange: of the girder
    // nearest to dis, or of every girder of a span under a level slab
    // underside; 20000000 for a span without girders.
    double GetElevationAsconFlangeUpperLeftOrRigh(long nJijum, long nSide, double sta, double dis) const;
    // Pavement height at dis above that value.
    double GetThickSlabAsconOnJijum(long nJijum, long nSide, double sta, double dis) const;
    // Girder top elevation under offset dis, and at plan length x along
    // girder nG from its start end.
    double GetElevationGirderTop(long nJijum, long nSide, double sta, double dis) const;
    double GetElevationGirderTop(long nSeg, long nSpan, long nG, double x) const;
    // Girder height measured along its slope.
    double GetHeightGirder(long nJijum, long nSide, long nG) const;
    // Bridge seat elevation under shoe nRow of a support side, less dDeduct.
    double GetElevationOnBridgeSeatTop(long nRow, long nJijum, long nSide, double dDeduct) const;
    // Vertical offset of the road surface over the straight line between the
    // top ends of a PSC girder, at plan distance dist along the girder from
    // its start end (top, or shoe level without bUpper); pFile, when given,
    // receives one report row (after a header for dist 0). The largest
    // offset over 51 points of the girder length.
    double GetHeightJongGeoPscBeam(long nSeg, long nSpan, long nG, double dist, BOOL bUpper, CStdioFile* pFile) const;
    double GetHeightJongGeoPscBeamMax(long nSeg, long nSpan, long nG) const;

    // --- PSC girder slopes (KorvaneGradient.cpp) ------------------------------------
    // Girder nG of the span starting at support nJijum, on its alignment and
    // offset at side 1 of that support. The slope of the girder laid from the
    // shoe at station sb towards the other shoe (forwards with bStt, else
    // backwards), its shoe-to-shoe length taken along the slope, with the
    // terms the girder-arrangement options select; 0 when the support, the
    // girder record or the girder's alignment does not exist. The rate is
    // sqrt(1 + slope^2).
    double GetGiulJongPscBySta(long nJijum, long nG, BOOL bStt, double sb) const;
    double GetRateJongPscBySta(long nJijum, long nG, BOOL bStt, double sb) const;
    // The slope between the girder's stored shoe points of the span starting
    // at nJijum (ending there, for the last support).
    double GetGiulJongPscByShoeXy(long nJijum, long nG, BOOL bApplyJong, BOOL bApplyPave) const;

    // --- PSC girder section properties (KorvanePscSection.cpp) ------------------
    // Girder nG of span nSpan of segment nSeg, on side 1 of the support where
    // the span starts; the support-zone section when bDanbu is set, else the
    // mid-span one. wc: unit weight of concrete in kgf/m^3 (0 or less: 2350);
    // fck1, fck2: strengths of girder and slab concrete in kgf/cm^2.
    //
    // Width in mm of the slab acting with the girder, times Ec(fck2)/Ec(fck1);
    // 0 when the girder, its span or its support does not exist or the ratio
    // cannot be formed.
    double GetSlabEffectiveWidth(long nSeg, long nSpan, long nG, double wc, double fck1, double fck2,
                                 BOOL bDanbu) const;
    // Area (m^2), second moments about the vertical and horizontal axes and
    // torsion constant (m^4) of the girder alone or (bComposite) acting with
    // its effective slab width; each reference is written only with a finite
    // value. pMap, when given, receives every intermediate value by name.
    void GetPscBeamSectionProperty(CMap<CString, LPCTSTR, double, double>* pMap, long nSeg, long nSpan, long nG,
                                   double wc, double fck1, double fck2, double& dA, double& dI22, double& dI33,
                                   double& dK, BOOL bDanbu, long bComposite) const;

    // --- slab underside and cantilevers (KorvaneSlabLower.cpp) -------------------
    // Section points as the slab nodes (offset along the section line,
    // elevation); longitudinal-section points (distance along the bridge from
    // the slab end, height above the slab top); plan points absolute. nSeg
    // outside the segment list raises CInvalidArgException.
    //
    // Slab underside at sta: the upper nodes lowered by the slab thickness; a
    // level line at the girder-top elevation under a level underside; under a
    // PF segment dipping round each girder's haunch (not along the tangent,
    // vAng.y 0, where the line meets no girder). Empty when no segment holds
    // the station.
    void GetXySlabLowerAct(double sta, CDPoint vAng, CDPointArray& arr) const;
    // Lower and upper haunch points beside PF girder k of the span at sta;
    // (0, 0) for a section line along the tangent (vAng.y 0), which meets no
    // girder.
    CDPoint GetXyHunchLowerPFSlabLower(double sta, CDPoint vAng, long k, BOOL bLeft) const;
    CDPoint GetXyHunchUpperPFSlabLower(double sta, CDPoint vAng, long k, BOOL bLeft) const;
    // The cantilever end block: six points in longitudinal section (arr
    // emptied first), four more appended in the section at sta (none when
    // the station has no segment, span girder or slab), and the four plan
    // points of its haunch (empty when the slab edge alignment is missing).
    void GetXySlabCantDanbuJDan(long nSeg, BOOL bStt, BOOL bLeft, CDPointArray& arr) const;
    void GetXySlabCantDanbuHDan(double sta, CDPoint vAng, CDPointArray& arr, BOOL bLeft) const;
    CDPointArray GetXyPlanCantDanbuHunchPoint(long nSeg, BOOL bLeft, BOOL bStt) const;
    // Girder end to the slab end along the girder (0 when the girder does not
    // reach the slab-end chord), and the girder corner's distance square to
    // the slab-end line.
    double GetLengthBeamEndToSlabEnd(long nSeg, long nG, BOOL bStt, BOOL bLeft) const;
    double GetLengthFrGirEndToSlabPerpen(long nSeg, long nSpan, long nG, BOOL bStt, BOOL bLeft) const;
    // Largest or smallest cantilever width over the segment's spans, at the
    // shoes and mid-way (bShoe) or at the girder ends; 0 and 100000000 when
    // no span counts.
    double GetLengthMaxMinCantileverAtHDan(long nSeg, BOOL bLeft, BOOL bMax, BOOL bShoe) const;
    // Length of the bridge along the slab edge or base alignment the barrier
    // follows (nType 0 or 2; other types and a missing alignment give 0).
    long GetGuardWallTotalLength(CGuardWall* pWall, long nSeg, long nType) const;
    // Both segment ends have the same blockout and end cross-beam dimensions.
    BOOL IsSameDanbuJewon(long nSeg) const;

    // --- shoe and bearing coordinates (KorvaneBearing.cpp) ------------------------
    // Shoe points of the girders from their lines and offsets on the shoe
    // line of each support side: side 0 of every support but support 0
    // (unless the support is of type 2), side 1 of supports of type 0, 2 or
    // 5 but the last. bOnlyUnset keeps the points already computed;
    // bSkipGirderJoints leaves out the sides where girders meet girders
    // across the support. Girders whose alignment does not exist are left.
    void CalculateShoeCoordinateByLine(BOOL bOnlyUnset, BOOL bSkipGirderJoints);
    // 0 when the first shoe of support 0 (side 1) and of the last support
    // (side 0) are both not yet computed.
    BOOL IsCalculatedShoeCoordinateByLine() const;
    // Index of the shoe of the side's bearing list nearest to the base
    // alignment (the first on a tie; 0 for an empty list).
    long GetNumberShoeNearestToToadCenter(long nJijum, long nSide) const;
    // Bearing points of every support side inside a segment: in a girder
    // bridge the first bearing of each girder at its shoe point, otherwise
    // (unless the bearing points are fixed) each bearing at its offset on
    // the side's shoe line. A side without girders loses its bearing list.
    void SetShoeCoordinatesTotalBridge();

    // --- automatic shoe placement (KorvaneShoeAuto.cpp) ----------------------------
    // The span starting at support nJijum, its girders as listed on side 1 of
    // that support. Support numbers without a support at nJijum and
    // nJijum + 1 raise CInvalidArgException.
    //
    // Basic girder of a radial layout: the outer girder that is shorter
    // between the two support lines (the last on a tie); of a parallel
    // layout: girder 0 in a left-turning curve, else the last girder. 0 for
    // a span without girders.
    long GetNumberBasicGirderByBangsa(long nJijum) const;
    long GetNumberBasicGirderParallel(long nJijum) const;
    // Offset of girder nG from the basic girder of a parallel layout: by the
    // option spacing when it is set, else by the stored offsets.
    double GetDisBaseGirderParallel(long nJijum, long nG) const;

    // The placements below write the stored shoe points: girder nG's shoe on
    // side 1 of nJijum (its start) and on side 0 of nJijum + 1 (its end). The
    // base end bStt is the start (1) or the end (0). A girder span (its
    // girder side of support nJijum holds girders) lays its girders along
    // their own alignments at their offsets on side 1 of nJijum, the shoe-to-
    // shoe length of the girder record taken along the slope; any other span
    // takes the shoe lines of its supports and the support's default span
    // length. The girder's clearance to the slab end at its start and end is
    // m_dBeamValue1 and m_dBeamValue2: at a pier with m_bShoeAutoBySlabEnd set
    // (not at a slab break) it is measured along the girder line at the
    // girder end, elsewhere square to the slab end from the nearer top-flange
    // corner. The iterations correct a station until the correction is below
    // 0.001 mm, for at most 100 passes; the last station reached stands. A
    // pass in which the slab end or a girder point is not found on the girder
    // line ends the iteration there; a girder line that never meets the base
    // end's slab end is not placed (its shoes, and for the radial layout the
    // supports, stay as they were). The placements read the shoes already
    // stored (the girder-end lengths take their slope from them), so placing
    // twice can move a shoe by the rounding of the first placement.
    //
    // Station on the girder line of the shoe at the base end; station of the
    // shoe at the other end, from the base shoe at station sb.
    double GetStaShoeAutoBeamBase(long nJijum, long nG, BOOL bStt) const;
    double GetStaShoeAutoBeamOther(long nJijum, long nG, BOOL bStt, double sb) const;
    // Both shoes of girder nG from the base end; every girder of the span (by
    // the expansion-line rule where a slab edge or girder follows another
    // alignment than the base); every girder of an expansion-line span, from
    // the start at and beyond m_nNumJijumBase, else from the end.
    void SetXyShoeAutoBeamByBaseOneJigan(long nJijum, long nG, BOOL bStt);
    void SetXyShoeAutoBeamOptimizeByJijum(long nJijum, BOOL bStt);
    void SetXyShoeAutoBeamByExpLine(long nJijum);
    // An expansion-line span: the outer girders from the base end, an inner
    // girder between them (its shoes interpolated along the outer girders'
    // start and end shoes by its index) with its record's shoe-to-shoe
    // length along the slope. A girder beyond the side's girder list raises
    // CInvalidArgException before anything is placed.
    void SetXyShoeAutoBeamByExpLineOneBeam(long nJijum, long nG, BOOL bStt);
    // Radial layout: places the basic girder from the start and moves a
    // support so that the slab end of nJijum + 1 keeps the girder's end
    // clearance: support nJijum + 1 (bStt 0), or support nJijum by the same
    // amount (bStt 1). Stations are left as they were when the slab-end line
    // cannot be found.
    void SetStaByBangsa(long nJijum, BOOL bStt);
    // Radial layout: girder nG moved along its line until its clearances to
    // the two slab ends balance.
    void SetXyShoeAutoBeamByBangsaOneBeam(long nJijum, long nG);
    // Parallel layout: the basic girder by the radial rule; girder nG
    // parallel to it at its offset, with its shoe-to-shoe length, centred
    // between the two slab base lines. A girder parallel to a slab base line
    // keeps its shoes.
    void SetXyShoeAutoBeamByParallelOneBeam(long nJijum, long nG);
    // Station and angle of the base support (nJijum with bStt, else
    // nJijum + 1) from the stored shoes: the slab end moved to the girder
    // that reaches furthest, by its clearance; the angle from the last
    // girder to the first (with one girder the old direction carried to the
    // new station), folded into 0 .. 180. Girders whose slab-end point
    // cannot be found on the alignment are left out; with none the support
    // keeps its station and angle. Support 0 also moves the bridge start
    // station (the supports stay where they are).
    void SetStaAngJijumByXyShoe(long nJijum, BOOL bStt);

private:
    // --- automatic shoe placement helpers -------------------------------------------
    // GetStaShoeAutoBeamBase; FALSE (with sb at the starting station) when
    // the base end's slab end does not meet the girder line.
    BOOL StaShoeAutoBeamBase(long nJijum, long nG, BOOL bStt, double& sb) const;
    // The other-end station of a girder of a girder span, its record, line
    // and offset given.
    double StaShoeOtherOnGirder(long nJijum, long nG, BOOL bStt, double sb, const CBeamData& beam,
                                const CLineInfo& line, double o) const;

    // --- shoe and bearing helpers ---------------------------------------------------
    // One side of CalculateShoeCoordinateByLine; nOther is the neighbouring
    // support across it.
    void CalculateShoeByLineSide(long nJijum, long nSide, long nOther, BOOL bOnlyUnset, BOOL bSkipGirderJoints);
    void SetBearingCoordinatesSide(const CSegData& seg, long nJijum, long nSide);

    // --- girder plan helpers ------------------------------------------------------
    // The support where span nSpan of segment nSeg starts.
    long JijumOfSpan(long nSeg, long nSpan) const;
    // The girder record of girder nG in the span starting at nJijum.
    const CBeamData& BeamAt(long nJijum, long nG) const;
    // The shoe points p1, p2 of the girder axis.
    void GirderAxis(long nJijum, long nG, CDPoint& p1, CDPoint& p2) const;
    // Segment number of a segment of the model; -1 for none.
    long SegNumberOf(const CSegData* pSeg) const;
    // Both girder-end-to-shoe lengths of GetLenBeamGirToShoeActByUpper from
    // one evaluation of the girder slope, and both girder ends of
    // GetXyBeamSttEnd.
    void LenBeamGirToShoeBoth(long nJijum, long nG, BOOL bUpper, double& lenStt, double& lenEnd) const;
    void XyBeamEnds(long nJijum, long nG, BOOL bUpper, CDPoint& xyStt, CDPoint& xyEnd) const;
    // The largest PSC girder-top-to-road offset of GetHeightJongGeoPscBeamMax
    // and one offset of GetHeightJongGeoPscBeam, with the values that do not
    // depend on the distance along the girder worked out once.
    struct PscTop;
    void PscTopOf(long nSeg, long nSpan, long nG, PscTop& t) const;
    double PscTopAt(const PscTop& t, double dist, BOOL bUpper, CStdioFile* pFile) const;

    // The axis of a girder over a segment's spans (model/AxisOfGirder.h).
    class AxisOfGirder;

    // --- cross beam helpers ---------------------------------------------------------
    // The span record of span nSpan of segment nSeg.
    CSpanData& SpanAt(long nSeg, long nSpan) const;
    // Girders of a span that have a cross-beam list.
    static long QtyGirderWithList(const CSpanData& span);
    // The entries of girder nG's list, or NULL for a girder without one.
    static const CDPointArray* CrossBeamList(const CSpanData& span, long nG);
    // The angles of every girder but the last toward its right neighbour.
    void SetCrossBeamAngles(long nSeg, long nSpan);

    // --- girder elevation helpers ---------------------------------------------------
    // The segment of a support side and the span of it the side names.
    const CSegData& SegAtSide(long nJijum, long nSide, long& nSpan) const;
    // The girders whose axes may come nearest to offset dis on the square
    // section through q along D at sta (bNeed, one per girder, all set on
    // entry); the others are cleared.
    void NearGirderCandidates(const CLineInfo& base, double sta, CDPoint q, CDPoint D, double dis,
                              std::vector<AxisOfGirder>& axes, std::vector<bool>& bNeed) const;
    // Station (0 without a foot) and offset of xy on an alignment.
    static void StaDisOn(const CLineInfo& line, CDPoint xy, double& sta, double& dis);
};
