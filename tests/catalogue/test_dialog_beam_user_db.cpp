/*
 * Checks CDialogBeamUserDB, a small dialog that takes a name and a note, against its template and
 * through simulated users. The texts travel from m_sName and m_sNote into the edits when DoModal
 * opens the dialog, and back into the members only on OK. Each user is installed before DoModal is
 * called and has to stay in scope until it returns.
 */
#include <gtest/gtest.h>

#include <string>

#include "catalogue/DialogBeamUserDB.h"
#include "support/DialogTemplate.h"
#include "tests/support/DialogUser.h"

namespace {

// The CP949 bytes of a text, to compare with what the template holds.
std::string Bytes(const CString& s)
{
    // Uses the stored length, so the comparison covers the whole text.
    return std::string(s.GetString(), s.GetLength());
}

}  // namespace

TEST(CDialogBeamUserDB, TemplateHoldsTheResource)
{
    const AFX_DLGTEMPLATE* p = AfxFindDialogTemplate(21040);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(CDialogBeamUserDB().m_nIDHelp, 21040u);
    // Korean texts are written as byte escapes, so the comparison does not depend on the encoding
    // this source file is saved in.
    EXPECT_EQ(Bytes(p->strTitle), "Trelvix : \xB4\xDC\xB8\xE9 DB \xBB\xE7\xBF\xEB\xC0\xDA \xB4\xDC\xB8\xE9 "
                                  "\xC3\xDF\xB0\xA1");
    EXPECT_EQ(Bytes(p->strFaceName), "\xB1\xBC\xB8\xB2");
    EXPECT_EQ(p->wPointSize, 9);
    EXPECT_EQ(p->cx, 286);
    EXPECT_EQ(p->cy, 89);
    // The whole style word is compared, so an additional bit fails the test as well as a missing
    // one.
    EXPECT_EQ(p->dwStyle, DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU);

    // Edit 17099 belongs to m_sName and edit 7002 to m_sNote; the tests below address them by
    // these numbers.
    ExpectDlgItems(*p, {
        {IDC_STATIC, DLGITEM_STATIC, "\xB4\xDC\xB8\xE9 \xB8\xED\xC4\xAA", 12, 13, 31, 8, 0},
        {17099, DLGITEM_EDIT, "", 47, 11, 235, 12, ES_AUTOHSCROLL},
        {IDC_STATIC, DLGITEM_STATIC, "\xB3\xEB\xC6\xAE \xBB\xE7\xC7\xD7", 12, 31, 31, 8, 0},
        {7002, DLGITEM_EDIT, "", 47, 29, 235, 12, ES_AUTOHSCROLL},
        {IDC_STATIC, DLGITEM_STATIC,
         "\xA1\xD8 1. \xC3\xDF\xB0\xA1\xB5\xC8 \xB4\xDC\xB8\xE9\xC0\xBA DB\xBF\xA1\xBC\xAD "
         "\xC6\xED\xC1\xFD\xC7\xD2 \xBC\xF6 \xBE\xF8\xBD\xC0\xB4\xCF\xB4\xD9.",
         13, 53, 151, 8, 0},
        {IDC_STATIC, DLGITEM_STATIC,
         "    2. \xC3\xDF\xB0\xA1\xB4\xDC\xB8\xE9\xC0\xBA DB\xBF\xA1\xBC\xAD "
         "\xB3\xBB\xBA\xB8\xB3\xBB\xB1\xE2/\xBB\xE8\xC1\xA6\xB0\xA1 \xB0\xA1\xB4\xC9\xC7\xD5\xB4\xCF\xB4\xD9.",
         13, 67, 170, 8, 0},
        {IDOK, DLGITEM_DEFPUSHBUTTON, "\xC8\xAE\xC0\xCE", 237, 50, 45, 16, 0},
        {IDCANCEL, DLGITEM_PUSHBUTTON, "\xC3\xEB\xBC\xD2", 237, 68, 45, 16, 0},
    });
}

TEST(CDialogBeamUserDB, StartsEmptyAndOkWithoutTypingGivesEmptyTexts)
{
    // Calling OnCommand with the button's ID does what a click on OK would, without sending a
    // window message.
    ScopedDialogUser user([](CDialog& d) { d.OnCommand(IDOK, 0); });
    CDialogBeamUserDB dlg;
    EXPECT_EQ(dlg.m_sName, "");
    EXPECT_EQ(dlg.m_sNote, "");
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_sName, "");
    EXPECT_EQ(dlg.m_sNote, "");
}

TEST(CDialogBeamUserDB, TypedTextsReachTheMembersOnOk)
{
    ScopedDialogUser user([](CDialog& d) {
        d.SetDlgItemText(17099, "PSC-U 2400");
        // The edits receive different texts, so a mix-up of the two members would show.
        d.SetDlgItemText(7002, "\xB3\xEB\xC6\xAE");
        d.OnCommand(IDOK, 0);
    });
    CDialogBeamUserDB dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_sName, "PSC-U 2400");
    EXPECT_EQ(Bytes(dlg.m_sNote), "\xB3\xEB\xC6\xAE");
}

TEST(CDialogBeamUserDB, DefaultsShowAndCancelKeepsThem)
{
    CString shownName, shownNote;
    ScopedDialogUser user([&](CDialog& d) {
        // Read before anything is typed, because the next lines overwrite the defaults these
        // variables are meant to capture.
        d.GetDlgItemText(17099, shownName);
        d.GetDlgItemText(7002, shownNote);
        d.SetDlgItemText(17099, "typed name");
        d.SetDlgItemText(7002, "typed note");
        d.OnCommand(IDCANCEL, 0);
    });
    CDialogBeamUserDB dlg;
    // The members must be set before DoModal, which is when the edits are filled from them.
    dlg.m_sName = "default name";
    dlg.m_sNote = "default note";
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(shownName, "default name");
    EXPECT_EQ(shownNote, "default note");
    // The typed texts are dropped: Cancel closes the dialog without copying the edits back.
    EXPECT_EQ(dlg.m_sName, "default name");
    EXPECT_EQ(dlg.m_sNote, "default note");
}

TEST(CDialogBeamUserDB, WithoutAUserCancelsAndKeepsTheTexts)
{
    // With a null user nobody works in the dialog, and DoModal comes back with IDCANCEL instead of
    // waiting.
    ScopedDialogUser noUser(nullptr);
    CDialogBeamUserDB dlg;
    dlg.m_sName = "name";
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_sName, "name");
    EXPECT_EQ(dlg.m_sNote, "");
}
