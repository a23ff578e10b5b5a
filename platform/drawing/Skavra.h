// Drawings: lines, closed polylines, filled four-corner shapes, texts,
// leaders and dimension chains in drawing units (millimetres, y up).
//
// Sizes of dimension and leader parts are given in paper millimetres and
// multiplied by the drawing's dimension scale s: a text of height 2.5 on a
// drawing of scale 20 stands 50 drawing units high.
//
// A caller draws into a child made from the drawing it was given and merges
// the child back:
//
//     CSkavra child(pSkv);       // carries pSkv's settings, no entities
//     child.LineTo(0, 0, 100, 0);
//     *pSkv << child;            // the entities move into pSkv
#pragma once

#include <string>
#include <vector>

#include "platform/afx/afx.h"
#include "util/DRect.h"
#include "util/Point.h"

// One stored entity. Every dimension and every leader is made of plain
// lines, solids and texts that share one group number and carry their role.
class CSkavraEntity {
public:
    enum { ETT_LINE, ETT_POLYLINE, ETT_SOLID, ETT_TEXT };
    enum {
        ROLE_DRAW,          // drawn by a line, rectangle, solid or text call
        ROLE_DIM_EXT,       // extension line of a dimension
        ROLE_DIM_LINE,      // dimension line
        ROLE_DIM_ARROW,     // arrow head of a dimension line
        ROLE_DIM_TEXT,      // text of a dimension, or the note at a chain's start
        ROLE_LEADER_LINE,   // leg or shelf of a leader
        ROLE_LEADER_ARROW,  // arrow head of a leader
        ROLE_LEADER_TEXT    // text of a leader
    };
    // Vertical placement of a text about its insertion point.
    enum { VALIGN_BASELINE, VALIGN_TOP, VALIGN_MIDDLE };

    long m_nKind = ETT_LINE;
    long m_nRole = ROLE_DRAW;
    long m_nGroup = 0;          // the dimension or leader it belongs to; 0 for plain entities
    CString m_sLayer;
    long m_nColor = 7;          // colour index: 1 red, 2 yellow, 3 green, 4 cyan, 5 blue, 6 magenta, 7 black/white
    std::vector<CDPoint> m_pts; // line: 2; polyline: its vertices; solid: 4 corners in order; text: insertion point
    BOOL m_bClosed = FALSE;     // a polyline that returns to its first vertex

    // Texts only.
    CString m_sText;
    CString m_sTextStyle;
    CString m_sFont;
    double m_dHeight = 0;       // drawing units
    double m_dAngle = 0;        // degrees counter-clockwise, in [0, 360)
    long m_nAlignHorz = 0;      // CSkavraBase::ALIGN_LEFT, ALIGN_RIGHT or ALIGN_CENTER
    long m_nAlignVert = VALIGN_BASELINE;

    // Nominal width of a text of height dHeight, which the drawing calls lay
    // texts out by: half the height for every single-byte character, the
    // height for every double-byte one.
    static double MeasureText(LPCTSTR lpszText, double dHeight);
    // Width of a text of height dHeight as the SVG output draws it: the sum
    // of the advance widths of its characters in NanumGothic (digits 0.606
    // of the height, Hangul syllables 0.94, a space 0.28, ...; a byte that
    // is no character counts as the '?' written for it), the face the SVG
    // names next to the text's own, which draws the text where that face
    // (굴림 by default) is not installed. This is the width a reader sees.
    static double MeasureTextDrawn(LPCTSTR lpszText, double dHeight);
    // Nominal width of this text in drawing units; 0 for other kinds.
    double GetTextWidth() const;
    // The four corners of this text's box (its nominal width by its height,
    // placed by its alignments and turned by its angle), counter-clockwise
    // from the lower left corner of the upright text.
    void GetTextBox(CDPoint xyCorner[4]) const;
    // The same box with the drawn width: the box a reader sees, by which
    // the drawing keeps its texts apart.
    void GetTextBoxDrawn(CDPoint xyCorner[4]) const;
    // TRUE when the drawn boxes of two texts overlap; boxes that only touch
    // do not. Texts with coordinates that are not finite meet nothing.
    static BOOL TextBoxesMeet(const CSkavraEntity& a, const CSkavraEntity& b);
    // TRUE when two boxes of four corners in order round their edges (each
    // a rectangle, turned any way) overlap by more than rounding.
    static BOOL BoxesMeet(const CDPoint a[4], const CDPoint b[4]);
    // TRUE when every coordinate (and a text's height and angle) is finite.
    BOOL IsFinite() const;
};

// Storage, settings and whole-drawing operations.
class CSkavraBase {
public:
    // Horizontal text alignments, with the codes of SetTextAlignHorz.
    enum { ALIGN_LEFT = 0, ALIGN_RIGHT = 2, ALIGN_CENTER = 6 };
    // Sides of a dimension chain.
    enum { DIR_LEFT, DIR_RIGHT, DIR_TOP, DIR_BOTTOM };

    // Default settings, or a copy of pParent's settings (not its entities).
    explicit CSkavraBase(const CSkavraBase* pParent = nullptr);
    CSkavraBase(const CSkavraBase&) = delete;
    CSkavraBase& operator=(const CSkavraBase&) = delete;
    virtual ~CSkavraBase();

    // Moves every entity of child to the end of this drawing, child's group
    // numbers renumbered after this drawing's own; child is left empty and
    // keeps its settings. The child's texts then keep out of the way of this
    // drawing's texts as KeepTextsClear says. Merging a drawing into itself
    // does nothing.
    CSkavraBase& operator<<(CSkavraBase& child);
    CSkavraBase& operator<<(CSkavraBase* pChild);

    // Moves every entity by (dx, dy). A drawing is plane: dz has no effect.
    void Move(double dx, double dy, double dz = 0);
    void Move(CDPoint xy) { Move(xy.x, xy.y, 0); }
    // Turns every entity about xyOrigin by the angle of vAng (cos, sin);
    // texts turn with their insertion points. vAng need not be a unit
    // vector; a zero vector turns nothing.
    void Rotate(CDPoint xyOrigin, CDPoint vAng);

    // Dimension scale s (paper millimetre to drawing units), default 1.
    // A value that is not a positive finite number is refused; the previous
    // scale is returned either way.
    double GetScaleDim() const { return m_dScaleDim; }
    double SetScaleDim(double dScale);
    // Text height in paper millimetres (drawn s times as high), default 2.5.
    // The same refusal and result as SetScaleDim.
    double GetTextHeightPaper() const { return m_dTextHeight; }
    double SetTextHeight(double dHeight);

    // Layer of the entities drawn next and its colour (default "0", 7);
    // SetColor(c) draws them in colour c instead, SetColor(-1) in the layer's.
    void SetLayer(LPCTSTR lpszLayer, long nLayerColor);
    CString GetLayer() const { return m_sLayer; }
    long GetLayerColor() const { return m_nLayerColor; }
    void SetColor(long nColor) { m_nColor = nColor < 0 ? -1 : nColor; }
    long GetColor() const { return m_nColor; }
    // Text style and font of the texts drawn next (default "STANDARD", "굴림").
    void SetTextStyle(LPCTSTR lpszStyle, LPCTSTR lpszFont);
    CString GetTextStyle() const { return m_sTextStyle; }
    CString GetTextFont() const { return m_sFont; }

    // Inspection.
    INT_PTR GetEntityCount() const { return static_cast<INT_PTR>(m_entities.size()); }
    // An index outside the drawing raises CInvalidArgException.
    const CSkavraEntity& GetEntity(INT_PTR i) const;
    // Entities of a kind (-1: any) and a role (-1: any).
    INT_PTR CountEntities(long nKind, long nRole = -1) const;
    // Bounding box of every entity with finite coordinates, texts by their
    // boxes; FALSE, and rect unchanged, when there is none.
    BOOL GetExtent(CDRect& rect) const;

    // The drawing as an SVG document in UTF-8: black on white, or with
    // bBlackBackground white on black; pViewRect, when given, is the part
    // of the drawing shown, else the extent with a margin. Entities with
    // coordinates that are not finite are left out.
    std::string GetSvg(BOOL bBlackBackground = FALSE, const CDRect* pViewRect = nullptr) const;
    // GetSvg written to a file; FALSE when the file cannot be written.
    BOOL WriteSvg(LPCTSTR lpszPath, BOOL bBlackBackground = FALSE, const CDRect* pViewRect = nullptr) const;

protected:
    // Adds an entity with the current layer and colour (nColor >= 0 overrides
    // the colour); returns it so that the caller can fill it in.
    CSkavraEntity& AddEntity(long nKind, long nRole, long nGroup, long nColor);
    // A new group number for a dimension or leader.
    long NewGroup() { return ++m_nLastGroup; }
    void RemoveAllEntities();

    // Gap between a text and its line, and between two rows of texts, in
    // paper millimetres. A text row is the text height and this gap.
    static constexpr double kTextGapPaper = 1;

    // No text lies on another: each text of the entities from nFirst on, in
    // the order drawn, is checked against the texts drawn before it by their
    // drawn boxes (GetTextBoxDrawn). A text that meets one moves out of the
    // way by whole text rows, one row more at a time up to kMaxTextRows, to
    // the first place where it stands free, and stays where it was drawn
    // when there is none; a drawing without such a meeting is unchanged.
    // The texts of a group move together, and move as their placement lets
    // them:
    // - a leader's texts along its shoulder, the shelf running on under them
    //   (at twice the step when they stand centred over it, so that they
    //   stay centred), or else with their shelf away from the arrow, the leg
    //   growing in its own direction; at the same number of rows along the
    //   shoulder first;
    // - any other text away from the line it stands on: a text on its
    //   baseline upwards (as it reads), one hung from its top downwards, one
    //   centred on its point back along its reading direction when it ends
    //   there (right-aligned), on along it when it starts there, else up.
    //   The upper and lower texts of a dimension so part from its line by
    //   the same number of rows.
    // Entities keep their kind, role and group.
    void KeepTextsClear(INT_PTR nFirst);
    static constexpr int kMaxTextRows = 64;

    double m_dScaleDim = 1;
    double m_dTextHeight = 2.5;
    long m_nTextAlignHorz = ALIGN_LEFT;
    long m_nDirection = DIR_TOP;
    CString m_sLayer;
    long m_nLayerColor = 7;
    long m_nColor = -1;
    CString m_sTextStyle;
    CString m_sFont;

private:
    std::vector<CSkavraEntity> m_entities;
    long m_nLastGroup = 0;
};

// The drawing calls.
class CSkavra : public CSkavraBase {
public:
    // A drawing with default settings, or a child carrying pParent's settings
    // (scale, text height and alignment, chain side, layer, colour, text
    // style). The child starts empty, its pen at (0, 0), no chain open.
    explicit CSkavra(const CSkavraBase* pParent = nullptr);
    ~CSkavra() override;

    // bEntities deletes every entity; bPen puts the pen back at (0, 0) and
    // closes an open dimension chain. Settings are kept.
    void ClearEtt(BOOL bEntities = TRUE, BOOL bPen = TRUE);

    // Lines. nColor -1 draws in the current colour. LineTo and LineToEx
    // leave the pen at the end of their line.
    void MoveTo(double x, double y) { m_xyPen = CDPoint(x, y); }
    void MoveTo(CDPoint xy) { m_xyPen = xy; }
    CDPoint GetPen() const { return m_xyPen; }
    void LineTo(double x1, double y1, double x2, double y2, long nColor = -1);
    void LineTo(CDPoint xy1, CDPoint xy2, long nColor = -1) { LineTo(xy1.x, xy1.y, xy2.x, xy2.y, nColor); }
    // A line from the pen by (dx, dy).
    void LineToEx(double dx, double dy, long nColor = -1);
    // A closed polyline of the four corners of the axis-parallel rectangle
    // with the opposite corners (x1, y1) and (x2, y2), counter-clockwise
    // from (x1, y1) when x1 < x2 and y1 < y2.
    void Rectangle(double x1, double y1, double x2, double y2, long nColor = -1);
    // A filled shape of four corners in order round its edge; a triangle
    // repeats a corner or puts one on an edge.
    void Solid(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
               long nColor = -1);
    void Solid(CDPoint xy1, CDPoint xy2, CDPoint xy3, CDPoint xy4, long nColor = -1)
    {
        Solid(xy1.x, xy1.y, xy2.x, xy2.y, xy3.x, xy3.y, xy4.x, xy4.y, nColor);
    }

    // Texts. SetTextAlignHorz takes ALIGN_LEFT (0), ALIGN_RIGHT (2) or
    // ALIGN_CENTER (6) and returns the previous alignment; another value is
    // refused and gives -1. TextOutA writes a horizontal text of the current
    // height with its baseline at y, moved up by whole text rows when it
    // would lie on a text drawn before (KeepTextsClear). An empty text draws
    // nothing.
    int SetTextAlignHorz(int nAlign);
    int GetTextAlignHorz() const { return static_cast<int>(m_nTextAlignHorz); }
    void TextOutA(double x, double y, LPCTSTR lpszText);
    void TextOutA(CDPoint xy, LPCTSTR lpszText) { TextOutA(xy.x, xy.y, lpszText); }
    // Nominal width (CSkavraEntity::MeasureText) and height of a text of the
    // current height: in drawing units with bScaled, in paper millimetres
    // without.
    double GetTextWidth(LPCTSTR lpszText, BOOL bScaled = TRUE) const;
    double GetTextHeight(BOOL bScaled = TRUE) const;

    // Dimension chains.
    //
    // SetDirection("LEFT", "RIGHT", "TOP" or "BOTTOM", any case) picks the
    // side of the chains that follow; another text is refused (FALSE) and the
    // side is kept. "LEFT" and "RIGHT" chains run upwards, "TOP" and
    // "BOTTOM" ones to the right; a negative length runs back.
    //
    // DimMoveTo starts a chain at the point (x, y) of the object. Each
    // DimLineTo or DimLineToExtend then dimensions the next length from the
    // chain's point and moves the point on. Its dimension line lies on the
    // chosen side at the distance of its tier: tier t >= 0 at (t + 1) steps
    // from the object, tier -1 one step on the inner side (-2 two steps...),
    // a step being (2 * text height + 4) * s. Each dimension has a dimension
    // line, an arrow head at either end (outside the ends when the line is
    // shorter than two arrow heads), its texts above and below the line
    // (reading up the line for "LEFT" and "RIGHT"; empty texts are not drawn)
    // and an extension line from the object at its end; the first one of a
    // chain also one at the chain's start. The texts stand over the middle
    // of their line when they fit between its extension lines; texts that do
    // not stand just past the start or the end of their line where no other
    // text of the drawing is, or else stay over the middle, moved out from
    // the line a text row at a time until they stand free (at most three
    // rows). These places are chosen by the nominal widths; texts that then
    // still lie on a text drawn before, by their drawn boxes, move on out
    // from the line by whole rows (KeepTextsClear), as does the note of
    // DimMoveTo, back along its line.
    //
    // DimMoveTo: lpszText, when not empty, is written on the dimension line
    // of the chain's tier before its start; bNoExtLine leaves out the
    // extension line at the start.
    BOOL SetDirection(LPCTSTR lpszDirection);
    CString GetDirection() const;
    void DimMoveTo(double x, double y, long nTier, LPCTSTR lpszText = "", BOOL bNoExtLine = FALSE);
    // One text above the line; bExtLine FALSE leaves out the end extension line.
    void DimLineTo(double dLength, long nTier, LPCTSTR lpszText, BOOL bExtLine = TRUE);
    // A text above and one below the line; bTextOutside writes both past the
    // end of the dimension instead of over its middle (for narrow ones).
    void DimLineToExtend(double dLength, long nTier, LPCTSTR lpszUpper, LPCTSTR lpszLower,
                         BOOL bExtLine = TRUE, BOOL bTextOutside = FALSE);
    // The chain's current point: where the next dimension starts.
    CDPoint GetDimPoint() const { return m_xyDim; }

    // A leader whose arrow points at (x, y): a leg of length a from there at
    // 45 degrees upwards (downwards for a negative a), leaning to the side of
    // b, then a horizontal shelf of the signed length b (negative to the
    // left). The texts, upper above and lower below the shelf's level, stand
    // beside the shelf's end: nSide 1 to its right, 3 to its left, any other
    // value centred over the shelf; when they stand beyond the shelf, the
    // shelf runs on under them (by their nominal width). bNoArrow leaves out
    // the arrow head. Texts that would lie on a text drawn before go on
    // along the shoulder, or else rise with the shelf as the leg grows, by
    // whole text rows (KeepTextsClear).
    void GiSiArrowExtend(double x, double y, double a, double b, long nSide, LPCTSTR lpszUpper,
                         LPCTSTR lpszLower, BOOL bNoArrow = FALSE);

private:
    // Unit vectors of the current side: u along the chain, n away from the object.
    void GetChainFrame(CDPoint& u, CDPoint& n) const;
    double GetTierDistance(long nTier) const;
    void AddDimension(double dLength, long nTier, LPCTSTR lpszUpper, LPCTSTR lpszLower, BOOL bExtLine,
                      BOOL bTextOutside);
    void PlaceDimTexts(long nGroup, CDPoint A, CDPoint B, BOOL bInside, LPCTSTR lpszUpper, LPCTSTR lpszLower);
    void AddArrow(long nRole, long nGroup, CDPoint xyTip, CDPoint vBack);
    void AddText(long nRole, long nGroup, CDPoint xy, LPCTSTR lpszText, double dAngle, long nAlignHorz,
                 long nAlignVert);

    CDPoint m_xyPen;
    CDPoint m_xyDim;
    BOOL m_bDimFirst = TRUE;     // the next dimension is the first of its chain
    BOOL m_bDimNoExtLine = FALSE;
};
