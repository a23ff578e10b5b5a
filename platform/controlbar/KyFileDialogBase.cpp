/*
 * Passes a file dialog to one process-wide chooser and keeps the path it answers with. DoModal
 * fetches the chooser under a mutex, calls it and stores an accepted path, from which GetFileName
 * and GetFileExt cut their parts on each call.
 */
#include "platform/controlbar/KyFileDialogBase.h"

#include <mutex>

namespace {

struct ChooserSlot {
    std::mutex mutex;
    KY_FILE_CHOOSER chooser;
};

ChooserSlot& Slot()
{
    // Built on first use, so it is ready even for a call made during static initialization.
    static ChooserSlot s;
    return s;
}

// Where the file name of a path starts.
int NameStart(const CString& strPath)
{
    // Without a slash ReverseFind gives -1, so the name starts at 0.
    return strPath.ReverseFind('/') + 1;
}

}  // namespace

KY_FILE_CHOOSER KySetFileChooser(KY_FILE_CHOOSER chooser)
{
    ChooserSlot& s = Slot();
    std::lock_guard<std::mutex> lock(s.mutex);
    // After the swap the parameter holds the earlier chooser.
    s.chooser.swap(chooser);
    return chooser;
}

CKyFileDialogBase::CKyFileDialogBase(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                                     LPCTSTR lpszFilter, CWnd* pParentWnd)
    : m_bOpenFileDialog(bOpenFileDialog ? TRUE : FALSE),
      m_strDefExt(lpszDefExt ? lpszDefExt : ""),
      m_strFileName(lpszFileName ? lpszFileName : ""),
      m_strFilter(lpszFilter ? lpszFilter : ""),
      m_pParentWnd(pParentWnd)
{
    m_ofn.Flags = dwFlags;
    // The star goes first, then the dot: "*.txt" becomes ".txt", then "txt".
    if (m_strDefExt.Left(1) == "*")
        m_strDefExt = m_strDefExt.Mid(1);
    if (m_strDefExt.Left(1) == ".")
        m_strDefExt = m_strDefExt.Mid(1);
}

CKyFileDialogBase::~CKyFileDialogBase() = default;

INT_PTR CKyFileDialogBase::DoModal()
{
    KY_FILE_CHOOSER chooser;
    {
        // The chooser is copied under the lock but called after its release, so it may itself call
        // KySetFileChooser without a deadlock.
        ChooserSlot& s = Slot();
        std::lock_guard<std::mutex> lock(s.mutex);
        chooser = s.chooser;
    }
    // Cleared first, so a cancelled run leaves no path from an earlier one.
    m_strPathName.Empty();
    if (!chooser)
        return IDCANCEL;
    CString strPath;
    if (chooser(*this, strPath) != IDOK || strPath.IsEmpty())
        return IDCANCEL;
    const CString strName = strPath.Mid(NameStart(strPath));
    if (strName.IsEmpty())
        return IDCANCEL;  // a folder is no file
    // Any dot in the name counts as an extension: with "txt", "plan" becomes "plan.txt" but
    // "plan.v2" stays.
    if (!m_strDefExt.IsEmpty() && strName.Find('.') < 0)
        strPath += "." + m_strDefExt;
    m_strPathName = strPath;
    return IDOK;
}

CString CKyFileDialogBase::GetFileName() const
{
    return m_strPathName.Mid(NameStart(m_strPathName));
}

CString CKyFileDialogBase::GetFileExt() const
{
    const CString strName = GetFileName();
    const int nDot = strName.ReverseFind('.');
    return nDot < 0 ? CString() : strName.Mid(nDot + 1);
}

CString CKyFileDialogBase::GetTitle() const
{
    if (m_ofn.lpstrTitle != nullptr)
        return m_ofn.lpstrTitle;
    return m_bOpenFileDialog ? "열기" : "다른 이름으로 저장";
}
