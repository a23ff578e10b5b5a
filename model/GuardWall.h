// CGuardWall: the record of one cross-section element of the deck (roadway or
// track, barrier, median, footway, kerb, noise-wall or hand-rail base,
// retaining wall, dike, ballast retainer, track bed or cable duct): its type,
// profile dimensions, reinforcement data, footway pavement data and bar
// records, with its archive block, assignment, comparison, type predicates,
// default profiles, names and self weight. The outline and bar-skeleton
// members are defined in barrier/.
#pragma once

#include <initializer_list>
#include <vector>

#include "model/ObjArray.h"
#include "platform/afx/afx.h"
#include "platform/concrete/Rebar.h"
#include "platform/concrete/TwinVector.h"
#include "platform/concrete/TwinVectorAreaShape.h"
#include "util/Point.h"

class CDPointArray;
class CKorvaneData;

// One labelled piece of the self-weight calculation.
struct CGuardWallPieceText {
    CString m_sText;  // "H x W x w" in metres, "x 1/2" for a triangle
    double m_dArea;   // mm2
    double m_dDis;    // centroid distance from the left edge of the profile
};

class CGuardWall : public CObject {
public:
    static constexpr int nVersion = 2;
    static constexpr long nMaxRowCtc = 5;   // rows of the two spacing tables
    static constexpr long nQtyPiece = 7;    // pieces of the self-weight calculation
    static constexpr long nQtyRebarRecord = 13;
    // Fewest bytes of a block: version 0 without bar records.
    static constexpr ULONGLONG nMinArchiveBytes = 528;

    CGuardWall();
    ~CGuardWall() override;
    CGuardWall& operator=(const CGuardWall& src);
    // Deliberately one-sided in the recess and spacing-table tests: see the
    // definition.
    BOOL operator==(const CGuardWall& other) const;

    void Serialize(CArchive& ar) override;

    double GetWidth() const { return m_dW1 + m_dW2 + m_dW3 + m_dW4 + m_dW5; }
    double GetHeight() const { return m_dH1 + m_dH2 + m_dH3; }
    BOOL IsLeftGuardFence() const { return m_bLeftGuardFence; }
    BOOL IsRound() const { return m_dR > 0 ? TRUE : FALSE; }

    // Element types by code; road predicates need the rail flag clear, rail
    // predicates need it set.
    BOOL IsTypeHDanOnlyNone() const;  // code 0, either flag
    BOOL IsTypeHDanRoadGuardFence() const;
    BOOL IsTypeHDanRoadCentralWallFull() const;
    BOOL IsTypeHDanRoadCentralWallHalf() const;
    BOOL IsTypeHDanRoadFootway() const;
    BOOL IsTypeHDanRoadFootwayBlock() const;
    BOOL IsTypeHDanRoadSoundProof() const;
    BOOL IsTypeHDanRoadRetainingWall() const;
    BOOL IsTypeHDanRoadHandRail() const;
    BOOL IsTypeHDanRoadRailDike() const;  // code 9, either flag
    BOOL IsTypeHDanRailGuardFence() const;
    BOOL IsTypeHDanRailDetectGravel() const;
    BOOL IsTypeHDanRailDetectGravel2() const;
    BOOL IsTypeHDanRailFootway() const;
    BOOL IsTypeHDanRailDosangVer() const;
    BOOL IsTypeHDanRailDosangGravel() const;
    BOOL IsTypeHDanRailFootwayBlock() const;
    BOOL IsTypeHDanRailHole() const;
    BOOL IsTypeHDanRailHoleFootway() const;
    BOOL IsTypeHDanRailTotalHole() const;
    BOOL IsTypeHDanRailTotalDosang() const;
    BOOL IsTypeHDanRoadTotalCentralWall() const;
    BOOL IsTypeHDanRoadTotalGuardFenceAndCentralWall() const;
    // Neither a road footway nor code 0; no rail test.
    BOOL IsTypeHDanRoadTotalGuardFence() const;
    BOOL IsTypeHDanRoadTotalGuardWall() const;
    BOOL IsPaveOnHDan() const;

    // Default profile of the element's type; T is the deck's pavement
    // thickness.
    void SetDataDefaultGuardWall(double T);
    void SetDataDefaultGuardWallDoro(double T);
    void SetDataDefaultGuardWallRail(double T);

    long GetNumPave(const CString& sName) const;
    long GetNumInnerFill(const CString& sName) const;
    CString GetStringPave(long n) const;
    CString GetStringInnerFill(long n) const;

    CString GetStringNameGuardWall() const;
    // "H" (fy above 3000) or "D" followed by the diameter; empty for 0.
    CString GetStringDia(double dia) const;

    // Self weight of the profile from seven pieces; w is the unit weight
    // printed in the piece texts.
    void InitCalculate(double w);
    double GetArea();
    double GetDistCentroid();

    // Rows of the spacing tables that exist, whatever the stored counts say.
    long GetQtyRowCtcTopInTable() const;
    long GetQtyRowCtcSideInTable() const;

    // --- outline and reinforcement (barrier/) ----------------------------------
    // Built from the record's current fields on every call; nothing cached.

    // Nine corner points of the profile at the origin.
    void GetXyGuardFenceBase(CDPoint pts[9]) const;
    // The outline at the origin: 14 named items (20 with a recess), the
    // corner items between the faces as arcs or chamfers; footways are built
    // by GetTvFootwayBase. Each builder empties arr first.
    void GetTvGuardWallBase(CTwinVectorArray& arr, int bRound, int bClosed) const;
    void GetTvFootwayBase(CTwinVectorArray& arr, int bRound, int bClosed) const;
    // The outline seated on the slab of pBri at station sta in the section
    // line of skew direction vAng ((0, 1) square); with a NULL pBri the
    // outline at the origin. bClosed closes either.
    void GetTvGuardWall(CKorvaneData* pBri, CTwinVectorArray& arr, double sta, CDPoint vAng, int bRound, int nOpt,
                        int bClosed) const;
    // Moves the outline at the origin onto the slab (GetTvGuardWall).
    void SeatGuardWall(CKorvaneData& bri, CTwinVectorArray& arr, double sta, CDPoint vAng, int nOpt) const;

    // Dimensions of the profile on a drawing (barrier/GuardWallDim.cpp). Each
    // draws into a child of pSkv and merges it into pSkv; a NULL drawing gets
    // nothing. bInput writes the dimension names over their values (an input
    // sketch); bLeft and bRight add the height chain of that side and pick
    // the side of the footway's note and thickness.
    //
    // Height, width and recess chains, corner leaders and, for a footway,
    // the pavement note, slope and thickness, at the profile origin.
    void DimGuardWallBase(class CSkavra* pSkv, int bInput, int bLeft, int bRight) const;
    // A slope arrow from pos along the unit direction dir with its text over
    // it, turned so that the text never reads upside down.
    static void ArrowDirectionForSlope(class CSkavra* pSkv, CDPoint pos, const CString& text, CDPoint dir);
    // DimGuardWallBase seated on the slab of pBri at station sta, square
    // section; without a model it stays at the origin.
    void DimGuardWall(class CSkavra* pSkv, CKorvaneData* pBri, double sta, int bInput, int bLeft, int bRight) const;

    // Bar skeleton shared by the bar generators. They work on the open,
    // rounded outline of GetTvGuardWall: faces 1 (left side), 3, 5, 7 (top),
    // 9, 11 and 13 (right side), corner items between them, item 0 the base.
    // Bar lines lie inside the faces at the covers; bar pieces are appended
    // to the caller's bar-line array and, as working copies, to an array of
    // the bar itself for the row searches.
    static constexpr INT_PTR nQtyItemOutlineRebar = 14;
    // Rows of equal spaces a generator lays at most.
    static constexpr long nMaxQtyRebarSpace = 1000;
    // Bar points lie 0.72 times the point size inside the bar line.
    static constexpr double dDotInset = 0.72;

    // Whether the outline has the items a generator indexes.
    static BOOL IsOutlineForRebar(const CTwinVectorArray& tvArr, INT_PTR nQtyItem = nQtyItemOutlineRebar);
    // Whether a generator may run: the outline has the items and every end
    // point of it is finite, and so are dDot, the covers, the hook length and
    // the generator's further lengths. A generator that may not appends
    // nothing and writes nothing back. (Counts, tie steps and spacings are
    // not refused: where they are not finite no rows are laid.)
    BOOL IsInputForRebar(const CTwinVectorArray& tvArr, double dDot, std::initializer_list<double> inputs,
                         INT_PTR nQtyItem = nQtyItemOutlineRebar) const;
    // Writes a computed length or spacing back only when it is finite.
    static BOOL SetRebarValue(double& dField, double dValue);
    // Made at the top of a generator, keeps what a run whose result is not
    // finite did from reaching the caller: it remembers the sizes of the two
    // arrays and, for a generator that may write the record, the fields
    // generators write back (both bar lengths, both computed lengths, both
    // spacings, the anchorage). On leaving, when a bar line or bar point the
    // run appended is not finite (finite values near the largest double can
    // overflow in the geometry), the appended items are deleted and the
    // fields put back. Items the arrays held before are never touched.
    class CRebarRunGuard {
    public:
        CRebarRunGuard(CGuardWall& record, CTwinVectorArray& tvArrRebar, CDPointArray& xyArrDot);
        // A generator that writes nothing into the record.
        CRebarRunGuard(const CGuardWall& record, CTwinVectorArray& tvArrRebar, CDPointArray& xyArrDot);
        ~CRebarRunGuard();
        CRebarRunGuard(const CRebarRunGuard&) = delete;
        CRebarRunGuard& operator=(const CRebarRunGuard&) = delete;

        static constexpr int nQtyField = 7;

    private:
        BOOL IsRunFinite() const;

        CGuardWall* m_pRecord;  // NULL for a generator that writes nothing
        CTwinVectorArray& m_tvArrRebar;
        CDPointArray& m_xyArrDot;
        INT_PTR m_nQtyRebar;
        INT_PTR m_nQtyDot;
        double m_dField[nQtyField];
    };

    // Cover of the bar line of face nFace: left faces 1, 3, 5, the top 7,
    // right faces 9, 11, 13; 0 for any other index.
    double GetCoverRebarFace(long nFace) const;
    // The face's two ends moved inwards (to the right of the face) by its
    // cover.
    void GetXyRebarFace(const CTwinVectorArray& tvArr, long nFace, CDPoint& xyStt, CDPoint& xyEnd) const;
    // Corner of two consecutive bar lines: the common point where the first
    // ends exactly at the start of the second, else where the two lines
    // meet; the end of the first when they are parallel.
    static CDPoint GetXyRebarCorner(CDPoint xyStt1, CDPoint xyEnd1, CDPoint xyStt2, CDPoint xyEnd2);
    // Where a bar line meets the base chord (start of item 1 to end of item
    // 13); xyStt when the two are parallel.
    static CDPoint GetXyRebarBase(const CTwinVectorArray& tvArr, CDPoint xyStt, CDPoint xyEnd);
    // Where the line through xyStt and xyEnd, extended, reaches height y;
    // (xyStt.x, y) for a horizontal line.
    static CDPoint GetXyRebarLineAtY(CDPoint xyStt, CDPoint xyEnd, double y);
    // Where a bar line meets the top bar line moved down by a further dDrop
    // (the lower end of a short leg under the top); xyEnd when parallel.
    CDPoint GetXyRebarCapLeg(const CTwinVectorArray& tvArr, CDPoint xyStt, CDPoint xyEnd, double dDrop) const;
    // +1 for an element at the left edge of the deck, -1 otherwise.
    double GetSignRebar() const { return IsLeftGuardFence() ? 1 : -1; }
    // Height of the bottom corner on the deck side: the end of item 13 for a
    // left element, the start of item 1 for a right one.
    double GetYRebarBaseDeckSide(const CTwinVectorArray& tvArr) const;
    // The base height less the anchorage depth.
    double GetYRebarAnchor(double yBase) const { return yBase - m_dLenAnchor; }
    // The free end of the hook at the lower end of a leg.
    CDPoint GetXyRebarHookTip(CDPoint xyLeg) const { return CDPoint(xyLeg.x + GetSignRebar() * m_dLenHook, xyLeg.y); }

    // One straight bar piece into the bar-line array and into the bar's own
    // working array.
    static void AddRebarPiece(CTwinVectorArray& tvArrRebar, CTwinVectorArray& tvArrBar, CDPoint xyStt, CDPoint xyEnd);
    // The point of the first piece of the bar, in order, that the horizontal
    // at y meets.
    static BOOL GetXyRebarRowPoint(const CTwinVectorArray& tvArrBar, double y, CDPoint& xy);
    // The row at y: both bars must give a point. A found row gets a tie when
    // bTie is set, then its two points moved inwards by 0.72 dDot.
    static BOOL AddRebarRow(const CTwinVectorArray& tvArrBarL, const CTwinVectorArray& tvArrBarR, double y, BOOL bTie,
                            CTwinVectorArray& tvArrRebar, CDPointArray& xyArrDot, double dDot);
    // m_dQtyRebar1 truncated, within 0 .. nMaxQtyRebarSpace.
    long GetQtyRebarSpace() const { return GetQtyRebarSpace(m_dQtyRebar1); }
    // A stored number of spaces truncated, within 0 .. nMaxQtyRebarSpace
    // (0 for NaN).
    static long GetQtyRebarSpace(double dQty);
    // Whether spacing row i gets a tie under m_dStepTie.
    BOOL IsRebarTieRow(long i) const;
    // The rows of equal spaces above the row at y2 up to the top bar corners
    // xyTL and xyTR: writes the spacing to m_dCtcRebar1 and, after the last
    // row when it is found, appends the two corner points.
    void AddRebarRowsBySpace(const CTwinVectorArray& tvArrBarL, const CTwinVectorArray& tvArrBarR, double y2,
                             CDPoint xyTL, CDPoint xyTR, CTwinVectorArray& tvArrRebar, CDPointArray& xyArrDot,
                             double dDot);
    // Keeps the two computed bar lengths and puts them in place of a
    // negative entered length; a length that is not finite is not kept.
    void SetLenRebarCalc(double dLenCalc1, double dLenCalc2);

    // Retaining wall (road type 7): the stem at the element's outer edge and
    // the footing whose heel reaches towards the deck. Appends the stem's
    // top bar, its two face bars with their hooks, the footing's heel end,
    // heel top and bottom bars, the ties and the bar points; writes the
    // outer bar's length between the footing's bar layers to m_dLenAnchor,
    // the stem and footing spacings to m_dCtcRebar1 and m_dCtcRebar2, and 0
    // to both computed lengths. pBri is not consulted. An outline without
    // the 14 items is left alone: nothing appended, nothing written.
    void GetTvRebarRetainingWall(CKorvaneData* pBri, const CTwinVectorArray& tvArr, CTwinVectorArray& tvArrRebar,
                                 CDPointArray& xyArrDot, double dDot);

    // Rail curb with footway: bars of the curb (outer, top and inner bar
    // with legs), of the footway (top and end bar with a leg) and the bar
    // points along them. nOpt 0 runs the footway top bar through; any other
    // value stops it 50 before the recess with a turn-down bar and ties the
    // curb. m_dLenAnchor, m_dLenRebar1, m_dLenRebar2 and m_dCtcRebar1 are
    // read as numbers of equal spaces; the record is not written. An outline
    // with fewer than nQtyItemOutlineFootwayBlock items gives nothing.
    static constexpr INT_PTR nQtyItemOutlineFootwayBlock = 20;
    void GetTvRebarFootwayBlock(CKorvaneData* pBri, const CTwinVectorArray& tvArr, CTwinVectorArray& tvArrRebar,
                                CDPointArray& xyArrDot, double dDot, int nOpt) const;

    // Sound-proof base, dowel and hand-rail base bars. Each appends to the
    // caller's arrays and leaves them untouched, writing nothing back, when
    // the outline lacks the items it indexes.
    // The top-left (faces 5 and 7) and top-right (faces 7 and 9) bar corners.
    void GetXyRebarTopCorners(const CTwinVectorArray& tvArr, CDPoint& xyTL, CDPoint& xyTR) const;
    // Whether side row c (counted from 1) of the sound-proof bars gets a tie:
    // every whole part of m_dStepTie rows, every row for a step below 1.
    BOOL IsRebarTieRowSoundProof(long c) const;
    // One U bar hooked at both ends, ties and bar points by the two spacing
    // tables; writes nothing into the record.
    void GetTvRebarSoundProof(CKorvaneData* pBri, const CTwinVectorArray& tvArr, CTwinVectorArray& tvArrRebar,
                              CDPointArray& xyArrDot, double dDot) const;
    // The single dowel of a full central wall; writes the computed lengths.
    void GetTvRebarCenterGuard(CKorvaneData* pBri, const CTwinVectorArray& tvArr, CTwinVectorArray& tvArrRebar,
                               CDPointArray& xyArrDot, double dDot);
    // Outer, deck-side and diagonal bars of a hand-rail base with rows of
    // ties; writes the computed lengths and the row spacing.
    void GetTvRebarHandRail(CKorvaneData* pBri, const CTwinVectorArray& tvArr, CTwinVectorArray& tvArrRebar,
                            CDPointArray& xyArrDot, double dDot);

    // Guard fence bars (barrier/GuardWallRebarGuardFence.cpp). pBri is not
    // read; an outline without the indexed items gives nothing. The road
    // guard fence and the rail gravel stop: two main bars, the cap, a short
    // bar where the deck side bends twice, rows of bar points with ties;
    // writes back the computed lengths and the spacing of the rows.
    void GetTvRebarGuardFence(CKorvaneData* pBri, const CTwinVectorArray& tvArrGuard, CTwinVectorArray& tvArrRebar,
                              CDPointArray& xyArrDot, double dDot);
    // The rail curb: the outer bar, the cap and the deck bar, rows down from
    // the top every m_dLenRebar1; writes nothing into the record.
    void GetTvRebarRailGuardFence(CKorvaneData* pBri, const CTwinVectorArray& tvArrGuard,
                                  CTwinVectorArray& tvArrRebar, CDPointArray& xyArrDot, double dDot) const;

    // Central walls (barrier/GuardWallRebarCentralWall.cpp). Both append
    // bar lines and bar points and write back the two computed heights, the
    // entered lengths where negative, and the row spacing; pBri is not read.
    // An outline without the items they index gives nothing.
    // Full wall: two legs under a top cap, a lower bar on each side, ties.
    void GetTvRebarCenterGuard2(CKorvaneData* pBri, const CTwinVectorArray& tvArr, CTwinVectorArray& tvArrRebar,
                                CDPointArray& xyArrDot, double dDot);
    // Half wall: the lower bar on the deck side only; the outer leg stops
    // one spacing below the top.
    void GetTvRebarCenterGuardHalf(CKorvaneData* pBri, const CTwinVectorArray& tvArr, CTwinVectorArray& tvArrRebar,
                                   CDPointArray& xyArrDot, double dDot);

    // Defaults and dispatch (barrier/GuardWallRebarDefault.cpp).
    // Fills the reinforcement data by element type, then runs the element's
    // generator once on the outline seated at station sta in section
    // direction vAng so that its computed values stay in the record (its
    // bars are discarded); m_dDepthDotLower takes dDepth. The central-wall,
    // hand-rail and retaining-wall generators run whatever the sound-proof
    // flag.
    void SetDataDefaultRebarGuardWall(CKorvaneData* pBri, double sta, CDPoint vAng, double dDepth);
    // Appends the bars of the element by the generator of its type; with
    // the sound-proof flag set every type gets the sound-proof bars. nOpt
    // goes to the rail curb with footway and the duct generator only. Types
    // without bars append nothing.
    void GetTvRebarGuardWall(CKorvaneData* pBri, const CTwinVectorArray& tvArr, CTwinVectorArray& tvArrRebar,
                             CDPointArray& xyArrDot, double dDot, int nOpt);
    // Rail duct elements carry no bars: appends nothing.
    void GetTvRebarTotalHole(CKorvaneData* pBri, const CTwinVectorArray& tvArr, CTwinVectorArray& tvArrRebar,
                             CDPointArray& xyArrDot, double dDot, int nOpt) const;

    long m_nType;
    long m_nNumberHDan;
    BOOL m_bRail;
    BOOL m_bLeftGuardFence;
    double m_dWidthHDan;
    CDPoint m_xyOrg;
    BOOL m_bSoundProof;
    double m_dD;
    double m_dW1, m_dW2, m_dW3, m_dW4, m_dW5;
    double m_dH1, m_dH2, m_dH3;
    double m_dR1, m_dR2;
    double m_dR;
    double m_dC;
    double m_dW6, m_dW7, m_dH4, m_dH5;
    double m_dDia1, m_dDia2, m_dDia3;
    double m_dRebarEtc1;
    double m_dCoverTop, m_dCoverLeft, m_dCoverRight;
    double m_dLenAnchor;
    double m_dLenRebar1, m_dLenRebar2;
    double m_dQtyRebar1, m_dQtyRebar2;
    double m_dCtcRebar1, m_dCtcRebar2;
    double m_dLenHook;
    double m_dRebarEtc2;
    double m_dStepTie;
    double m_dLenRebarCalc1, m_dLenRebarCalc2;
    double m_dRebarEtc3;
    long m_nQtyRowCtcTop, m_nQtyRowCtcSide;
    long m_nQtyCtcTop[nMaxRowCtc];
    long m_nQtyCtcSide[nMaxRowCtc];
    double m_dCtcTop[nMaxRowCtc];
    double m_dCtcSide[nMaxRowCtc];
    long m_nTypePave;
    long m_nTypeInnerFill;
    double m_dWeightPave;
    double m_dWeightInnerFill;
    double m_dThickPave;
    double m_dSlopePave;
    double m_dFck, m_dFy;
    BOOL m_bDowelCenterGuard;
    double m_dAreaPiece[nQtyPiece];
    double m_dDisPiece[nQtyPiece];
    std::vector<CDPoint> m_arrXyPiece;
    std::vector<CGuardWallPieceText> m_arrTextPiece;
    CStringArray m_sArrPave;
    CStringArray m_sArrInnerFill;
    CObArray m_arrRebar;      // CRebar*, owned
    CObArray m_arrAreaShape;  // CTwinVectorAreaShape*, owned
    double m_dDepthDotLower;
};

extern template long MakeObjArray<CGuardWall>(long n, CObArray& arr);
extern template long CopyObjArray<CGuardWall>(CObArray& target, const CObArray& source);
extern template void SerializeObjArray<CGuardWall>(CArchive& ar, CObArray& arr);
extern template long MakeObjArray<CRebar>(long n, CObArray& arr);
extern template long CopyObjArray<CRebar>(CObArray& target, const CObArray& source);
extern template void SerializeObjArray<CRebar>(CArchive& ar, CObArray& arr);
extern template long CopyObjArray<CTwinVectorAreaShape>(CObArray& target, const CObArray& source);
