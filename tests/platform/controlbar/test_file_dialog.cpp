/*
 * Checks a file dialog whose answer comes from an installed chooser callback. DoModal hands the
 * callback the dialog and a path to fill in, then turns its answer into a result, a default
 * extension and a final path. Without a chooser the dialog reports cancel.
 */
#include <gtest/gtest.h>

#include "platform/controlbar/KyFileDialogBase.h"
#include "tests/support/FileChooser.h"

namespace {

const char* kFilter = "Beam DB Files (.sec)|*.sec||";

}  // namespace

TEST(FileDialog, WithoutAChooserItIsCancelled)
{
    CKyFileDialogBase dlg(TRUE, "*.sec", "", 6, kFilter, nullptr);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.GetPathName(), "");
}

TEST(FileDialog, TheChooserSeesTheDialogAndAnswers)
{
    CWnd parent;
    CString seenTitle, seenFilter, seenExt;
    // Starts as neither TRUE nor FALSE, so a chooser that was not called cannot pass the check.
    BOOL seenOpen = -1;
    DWORD seenFlags = 0;
    CWnd* seenParent = nullptr;
    INT_PTR answer = IDOK;
    CString path = "/tmp/girders.sec";
    // The lambda holds references, so later changes to path and answer alter what this same
    // chooser returns.
    ScopedChooser chooser([&](const CKyFileDialogBase& dlg, CString& strPath) {
        seenTitle = dlg.GetTitle();
        seenFilter = dlg.GetFilter();
        seenExt = dlg.GetDefExt();
        seenOpen = dlg.IsOpenFileDialog();
        seenFlags = dlg.m_ofn.Flags;
        seenParent = dlg.GetParentWnd();
        strPath = path;
        return answer;
    });

    CKyFileDialogBase save(FALSE, "*.sec", "", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFilter, &parent);
    save.m_ofn.lpstrTitle = "DB 파일 내보내기";
    ASSERT_EQ(save.DoModal(), IDOK);
    EXPECT_EQ(save.GetPathName(), "/tmp/girders.sec");
    EXPECT_EQ(save.GetFileName(), "girders.sec");
    EXPECT_EQ(save.GetFileExt(), "sec");
    EXPECT_EQ(seenTitle, "DB 파일 내보내기");
    EXPECT_EQ(seenFilter, kFilter);
    EXPECT_EQ(seenExt, "sec");
    EXPECT_EQ(seenOpen, FALSE);
    // The two flags are 4 and 2, which the chooser must see unchanged.
    EXPECT_EQ(seenFlags, 6u);
    EXPECT_EQ(seenParent, &parent);

    // A dot in a folder name is no extension, and an extension already present is kept. OK with no
    // file name, as with "/tmp/", turns into a cancel with an empty path.
    struct Case {
        const char* chosen;
        INT_PTR answer;
        INT_PTR result;
        const char* path;
    } const cases[] = {
        {"/tmp/girders", IDOK, IDOK, "/tmp/girders.sec"},  // the default extension is added
        {"/tmp/a.b/girders", IDOK, IDOK, "/tmp/a.b/girders.sec"},
        {"/tmp/girders.dat", IDOK, IDOK, "/tmp/girders.dat"},
        {"단면", IDOK, IDOK, "단면.sec"},
        {"/tmp/girders.sec", IDCANCEL, IDCANCEL, ""},
        {"", IDOK, IDCANCEL, ""},
        {"/tmp/", IDOK, IDCANCEL, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        path = c.chosen;
        answer = c.answer;
        CKyFileDialogBase open(TRUE, "*.sec", "", 6, kFilter, nullptr);
        EXPECT_EQ(open.DoModal(), c.result);
        EXPECT_EQ(open.GetPathName(), c.path);
        // The save dialog left this FALSE, so TRUE in the first round shows the chooser ran again.
        EXPECT_EQ(seenOpen, TRUE);
        EXPECT_EQ(seenTitle, "열기");  // no title set
    }
}
