// The window control of a dialog that shows a drawing. The view is itself
// the drawing it shows: callers empty it, draw children of it, merge them
// into it and zoom it to fit.
#pragma once

#include <string>

#include "platform/afx/afx.h"
#include "platform/drawing/Skavra.h"

class CSkavraView : public CWnd, public CSkavra {
public:
    // bWhiteBackground: the drawing is shown on white, else on black.
    explicit CSkavraView(int bWhiteBackground = TRUE);
    ~CSkavraView() override;

    BOOL IsWhiteBackground() const { return m_bWhiteBackground; }

    // The window class of the view's control in dialog templates.
    static constexpr const char* szClassName = "CSkavraView";

    // Binds the view to the control nID of the dialog pParent. When the
    // dialog has a window and the view none, the view subclasses the
    // dialog's control nID (a custom control of class szClassName) and
    // takes its size; a dialog without that control gets a child window for
    // the view at its top left corner, with the view's size. FALSE, and
    // nothing changes, when pParent is NULL or the view is bound already,
    // unless it is bound to the same dialog, now open again, and has lost
    // its window when the dialog closed before.
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    // The control id and the dialog of a bound view; 0 and NULL before.
    int GetDlgCtrlID() const { return m_binding.nDlgCtrlID; }
    CWnd* GetDialog() const { return m_binding.pDialog; }

    // Size of the client area in pixels: that of the view's window when it
    // has one, else 370 x 360 until set. SetViewSize also resizes the
    // window; a size below 1 is taken as 1.
    void SetViewSize(int cx, int cy);
    int GetViewWidth() const;
    int GetViewHeight() const;

    // Fits the drawing into the view: the part shown becomes the drawing's
    // extent with a margin of 5 % of its size on every side, widened to the
    // shape of the client area about its centre. FALSE, and the part shown
    // kept, when no entity has finite coordinates.
    BOOL ZoomAll();
    // The part of the drawing shown, at first (0, 0) to (370, 360).
    CDRect GetViewRect() const { return m_rcView; }

    // What the view shows, as an SVG document on its background.
    std::string GetViewSvg() const;
    BOOL WriteViewSvg(LPCTSTR lpszPath) const;

private:
    void GetClientSize(int& cx, int& cy) const;

    BOOL m_bWhiteBackground;
    CDlgItemBinding m_binding;
    int m_cx = 370;
    int m_cy = 360;
    CDRect m_rcView;
};

// Binds the view to the control nIDC of the dialog that exchanges its data
// through pDX (SubclassDlgItem), in either direction of the exchange; a
// view bound already, or a NULL pDX, is left as it is.
void DDX_SkvControl(CDataExchange* pDX, int nIDC, CSkavraView& rControl);
