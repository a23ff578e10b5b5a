// The control-bar library's file dialog: asks for the path of a file to open
// or to save.
//
// With no window system the person choosing is a chooser that a host or a
// test installs (KySetFileChooser), as dialogs have their dialog user: it is
// shown the dialog (open or save, title, filter, default extension, flags)
// and answers IDOK with a path or IDCANCEL. With no chooser installed
// DoModal returns IDCANCEL. The chooser answers for the whole exchange, the
// overwrite question of OFN_OVERWRITEPROMPT included.
#pragma once

#include <functional>

#include "platform/afx/afx.h"

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;

// The part of the dialog's settings that callers set before DoModal.
struct OPENFILENAME {
    LPCTSTR lpstrTitle = nullptr;  // the caption; NULL: "열기" or "다른 이름으로 저장"
    DWORD Flags = 0;
};

class CKyFileDialogBase;

// Chooses a file for dlg: IDOK with the path in strPath, or IDCANCEL.
typedef std::function<INT_PTR(const CKyFileDialogBase& dlg, CString& strPath)> KY_FILE_CHOOSER;
// Installs the chooser (an empty one removes it) and returns the one before.
KY_FILE_CHOOSER KySetFileChooser(KY_FILE_CHOOSER chooser);

class CKyFileDialogBase {
public:
    // lpszDefExt: the extension added to a chosen name that has none (a
    // leading "*." or "." is dropped); lpszFileName: the name offered;
    // lpszFilter: "description|patterns|...|" pairs ending with "||".
    CKyFileDialogBase(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = NULL, LPCTSTR lpszFileName = NULL,
                      DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = NULL,
                      CWnd* pParentWnd = NULL);
    virtual ~CKyFileDialogBase();

    // Hands the dialog to the chooser: IDOK when it chose a path (which
    // GetPathName then gives), else IDCANCEL. An empty path counts as a
    // cancel.
    virtual INT_PTR DoModal();

    // The path chosen (empty before an IDOK), its file name and the file
    // name's extension without the dot.
    CString GetPathName() const { return m_strPathName; }
    CString GetFileName() const;
    CString GetFileExt() const;

    BOOL IsOpenFileDialog() const { return m_bOpenFileDialog; }
    CString GetDefExt() const { return m_strDefExt; }
    CString GetInitialFileName() const { return m_strFileName; }
    CString GetFilter() const { return m_strFilter; }
    // The caption shown: m_ofn.lpstrTitle, or the default for the kind.
    CString GetTitle() const;
    CWnd* GetParentWnd() const { return m_pParentWnd; }

    OPENFILENAME m_ofn;

private:
    BOOL m_bOpenFileDialog;
    CString m_strDefExt;
    CString m_strFileName;
    CString m_strFilter;
    CWnd* m_pParentWnd;
    CString m_strPathName;
};
