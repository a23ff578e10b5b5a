/*
 * Drives CDialogBeamDB through a simulated user and checks what reaches its controls, the CBeamDB
 * lists it works on and the files it exports and imports. A typical test builds a catalogue,
 * constructs the dialog for a kind and rail flag, and passes RunDialog a lambda that selects,
 * ticks and clicks while DoModal runs. Chooser stands in for the file dialog, and SectionFileOf
 * produces the bytes an export should equal. Because the dialog edits the catalogue in place,
 * tests that need untouched girders to compare with build a second CBeamDB. Installed users,
 * choosers and message box hooks are scoped objects, so they must stay alive for as long as the
 * dialog runs.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/BeamSectionFile.h"
#include "catalogue/DialogBeamDB.h"
#include "platform/controlbar/KyFileDialogBase.h"
#include "support/Bytes.h"
#include "support/DialogTemplate.h"
#include "support/DialogUser.h"
#include "support/FileChooser.h"
#include "support/TempDir.h"

namespace {

// The cast is unchecked and the pointer is dereferenced, so the entry must be a CBeamData and must
// not be null. A test that puts a null into a list has to skip that index.
CBeamData& Beam(CObArray& list, INT_PTR i) { return *static_cast<CBeamData*>(list[i]); }

// Takes the stored length instead of stopping at a terminator, and gives gtest a type it compares
// and prints by content.
std::string Text(const CString& s) { return std::string(s.GetString(), s.GetLength()); }

std::string ItemText(CDialog& dlg, int nID)
{
    CString s;
    dlg.GetDlgItemText(nID, s);
    return Text(s);
}

// The names the name list shows.
std::vector<std::string> Names(CDialogBeamDB& dlg)
{
    // Reads the combo box row by row, so the result has the order on screen and an unnamed row
    // stays in it as an empty string.
    std::vector<std::string> names;
    for (int i = 0; i < dlg.m_cbListDB.GetCount(); ++i) {
        CString s;
        dlg.m_cbListDB.GetLBText(i, s);
        names.push_back(Text(s));
    }
    return names;
}

// The catalogue's counterpart of the overload above: equal results mean the same names in the same
// order and number. It goes through Beam, so each entry must be non-null.
std::vector<std::string> Names(CObArray& list)
{
    std::vector<std::string> names;
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        names.push_back(Text(Beam(list, i).m_sName));
    return names;
}

// Runs the dialog with a user that works in it and returns DoModal's result.
INT_PTR RunDialog(CDialogBeamDB& dlg, const std::function<void(CDialogBeamDB&)>& work)
{
    // The user has to be installed before DoModal, which returns only when the dialog has closed.
    // The downcast holds as long as the dialog being run is the CDialogBeamDB passed in, so work
    // must not open another dialog.
    ScopedDialogUser user([&](CDialog& d) { work(static_cast<CDialogBeamDB&>(d)); });
    return dlg.DoModal();
}

// Installs a file chooser that answers with a path (or cancels) and counts
// how often it was asked.
class Chooser {
public:
    // The lambda captures this, so a Chooser has to stay where it was constructed for as long as
    // it is installed. An empty path stands for the user pressing Cancel.
    explicit Chooser(std::string path)
        : m_path(std::move(path)),
          m_installed([this](const CKyFileDialogBase& dlg, CString& strPath) {
              // Counted before the path is looked at, so a cancelled choice counts as asked too.
              ++m_nAsked;
              m_title = Text(dlg.GetTitle());
              m_bOpen = dlg.IsOpenFileDialog();
              if (m_path.empty())
                  return static_cast<INT_PTR>(IDCANCEL);
              strPath = m_path.c_str();
              return static_cast<INT_PTR>(IDOK);
          })
    {
    }

    std::string m_path;
    int m_nAsked = 0;
    std::string m_title;
    // Neither TRUE nor FALSE until a chooser has been asked. Since -1 is non-zero, EXPECT_FALSE on
    // it cannot pass by accident when no file dialog came up.
    BOOL m_bOpen = -1;

private:
    ScopedChooser m_installed;  // last: restores the chooser before the members it reads go
};

// Plain concatenation: it relies on testing::TempDir() ending in a path separator. The names are
// fixed, so tests remove leftovers themselves where an old file would matter.
std::string TempPath(const char* name)
{
    return testing::TempDir() + name;
}

// A file that is missing or cannot be opened gives empty bytes, not an error, so a comparison with
// non-empty expected bytes fails in the normal way.
Bytes ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Really asks whether the file can be opened for reading.
bool FileExists(const std::string& path)
{
    return std::ifstream(path).good();
}

// Opening for output truncates, so earlier contents never remain behind shorter ones. The stream
// is closed on return, and the file can be read or imported straight after the call.
void WriteFile(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Both ends are included: 0 to 16 is 17 girders, 4 to 4 is one. The bytes come from
// StoreBeamSectionFile, so comparing with them checks which girders the dialog wrote, not the file
// layout itself.
Bytes SectionFileOf(CObArray& list, INT_PTR nFirst, INT_PTR nLast)
{
    return StoreWith([&](CArchive& ar) { StoreBeamSectionFile(ar, list, nFirst, nLast); });
}

}  // namespace

TEST(CDialogBeamDB, TemplateHoldsTheResource)
{
    const AFX_DLGTEMPLATE* p = AfxFindDialogTemplate(21039);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Text(p->strTitle), "단면 DB");
    EXPECT_EQ(Text(p->strFaceName), "굴림");
    EXPECT_EQ(p->wPointSize, 9);
    EXPECT_EQ(p->cx, 285);
    EXPECT_EQ(p->cy, 297);
    // Masked to the four bits of interest, so other style bits in the template do not affect the
    // result.
    EXPECT_EQ(p->dwStyle & (WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME),
              WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME);

    ExpectDlgItems(*p, {
        {1427, DLGITEM_COMBOBOX, "", 4, 3, 111, 118, CBS_DROPDOWNLIST | WS_VSCROLL, ""},
        {17099, DLGITEM_STATIC, "Static", 119, 6, 91, 8, 0, ""},
        {1172, DLGITEM_COMBOBOX, "", 233, 3, 48, 54, CBS_DROPDOWNLIST, ""},
        {17005, DLGITEM_CONTROL, "Custom1", 4, 21, 89, 181, WS_TABSTOP, "MFCGridCtrl"},
        {17094, DLGITEM_CONTROL, "Custom1", 96, 22, 185, 180, WS_TABSTOP, "CSkavraView"},
        {17096, DLGITEM_GROUPBOX, " 종방향 제원 ", 4, 205, 277, 47, 0, ""},
        {IDC_STATIC, DLGITEM_STATIC, "빔 전체 길이 (m)", 13, 220, 54, 8, 0, ""},
        {17102, DLGITEM_EDIT, "", 70, 218, 40, 12, ES_CENTER | WS_DISABLED, ""},
        {IDC_STATIC, DLGITEM_STATIC, "중앙부 가로보 수", 13, 236, 54, 8, 0, ""},
        {17100, DLGITEM_EDIT, "", 70, 234, 40, 12, ES_CENTER | WS_DISABLED, ""},
        {IDC_STATIC, DLGITEM_STATIC, "단부 단면 구간 길이 (mm)", 119, 220, 83, 8, 0, ""},
        {17097, DLGITEM_EDIT, "", 208, 218, 40, 12, ES_CENTER | WS_DISABLED, ""},
        {IDC_STATIC, DLGITEM_STATIC, "변화 단면 적용 길이 (mm)", 119, 236, 83, 8, 0, ""},
        {17098, DLGITEM_EDIT, "", 208, 234, 40, 12, ES_CENTER | WS_DISABLED, ""},
        {7001, DLGITEM_EDIT, "", 4, 256, 277, 12, ES_MULTILINE | WS_DISABLED, ""},
        {3108, DLGITEM_PUSHBUTTON, "초기화(&F)", 4, 276, 43, 16, 0, ""},
        {3107, DLGITEM_PUSHBUTTON, "가져오기(&I)", 49, 276, 45, 16, 0, ""},
        {3106, DLGITEM_PUSHBUTTON, "내보내기(&E)", 96, 276, 45, 16, 0, ""},
        {17103, DLGITEM_AUTOCHECKBOX, "전체단면", 143, 279, 43, 10, 0, ""},
        {IDOK, DLGITEM_DEFPUSHBUTTON, "확인", 189, 276, 45, 16, 0, ""},
        {IDCANCEL, DLGITEM_PUSHBUTTON, "취소", 236, 276, 45, 16, 0, ""},
    });
    // The section choice's entries come with the template.
    ASSERT_EQ(p->items[2].initEntries.size(), 2u);
    // The order of these entries carries meaning: the tests below select index 0 for the mid-span
    // section and index 1 for the support section.
    EXPECT_EQ(Text(p->items[2].initEntries[0]), "중앙부");
    EXPECT_EQ(Text(p->items[2].initEntries[1]), "지점부");
}

TEST(CDialogBeamDB, ConstructionKeepsItsArguments)
{
    CBeamDB db;
    CQuenorOptionStd std;
    CDialogBeamDB dlg(&std, &db, 1, TRUE, nullptr);
    EXPECT_EQ(dlg.m_nIDHelp, 21039u);
    EXPECT_EQ(dlg.m_pStd, &std);
    EXPECT_EQ(dlg.m_pBeamDB, &db);
    EXPECT_EQ(dlg.m_nKind, 1);
    EXPECT_TRUE(dlg.m_bRail);
    EXPECT_FALSE(dlg.m_bAllSection);
    EXPECT_EQ(dlg.m_nSelect, 0);
    // The text members stay empty until the dialog is opened, because construction alone loads no
    // girder into them.
    for (const CString* s : {&dlg.m_sQtyCrossBeam, &dlg.m_sLenDanbu, &dlg.m_sLenTransition, &dlg.m_sLenBeam,
                             &dlg.m_sNote, &dlg.m_sCount})
        EXPECT_TRUE(s->IsEmpty());
    EXPECT_TRUE(dlg.m_ctrlSectionView.IsWhiteBackground());

    // The lists by kind and rail flag.
    struct Case {
        long nKind;
        BOOL bRail;
        CObArray* list;
    } const cases[] = {{0, FALSE, &db.m_arrBeamPscRoad}, {0, TRUE, &db.m_arrBeamPscRail},
                       {1, FALSE, &db.m_arrBeamIpcRoad}, {1, TRUE, &db.m_arrBeamIpcRail},
                       {2, FALSE, &db.m_arrBeamPf},      {2, TRUE, &db.m_arrBeamPf}};
    // A temporary dialog per case, never opened, since GetCurList needs only the constructor's
    // arguments. Kind 2 gives the same list with and without the rail flag, while kinds 0 and 1
    // have one list for each.
    for (const Case& c : cases)
        EXPECT_EQ(CDialogBeamDB(&std, &db, c.nKind, c.bRail, nullptr).GetCurList(), c.list);

    // Without a user nothing opens.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST(CDialogBeamDB, ShowsTheSelectedGirderAndItsPosition)
{
    CBeamDB db;
    CQuenorOptionStd std;
    CDialogBeamDB dlg(&std, &db, 1, TRUE, nullptr);
    // An ASSERT inside the lambda returns from the lambda only. The test function itself goes on,
    // and the comparison of DoModal's result still runs.
    EXPECT_EQ(RunDialog(dlg, [&](CDialogBeamDB& d) {
                  // Twelve rail IPC names, the first selected with the mid-span section.
                  EXPECT_EQ(Names(d), Names(db.m_arrBeamIpcRail));
                  EXPECT_EQ(d.m_cbListDB.GetCurSel(), 0);
                  EXPECT_EQ(d.m_cbSection.GetCurSel(), 0);
                  EXPECT_EQ(ItemText(d, 17099), "1 / 전체 단면수 : 12");
                  EXPECT_EQ(d.m_btnOK.GetXButtonStyle(), 0x40u);
                  EXPECT_EQ(d.m_btnInit.GetXButtonStyle(), 0x40u);
                  // The members are the controls: the grid and the view are
                  // the dialog's custom controls of their classes.
                  EXPECT_EQ(d.GetDlgItem(17005), &d.m_Grid);
                  EXPECT_EQ(d.GetDlgItem(17094), &d.m_ctrlSectionView);
                  EXPECT_EQ(d.GetDlgItem(1427), &d.m_cbListDB);
                  EXPECT_EQ(d.GetDlgItem(3108), &d.m_btnInit);

                  ASSERT_TRUE(AfxUserSelect(d, 1427, 1));
                  // The member holds the zero-based index while the text counts from one: index 1
                  // shows as "2 / ...".
                  EXPECT_EQ(d.m_nSelect, 1);
                  EXPECT_EQ(Text(d.m_sCount), "2 / 전체 단면수 : 12");
                  EXPECT_EQ(ItemText(d, 17099), "2 / 전체 단면수 : 12");
                  // "철도교 IPC L=25M, H=2.0M": 24900 long, 600 and 3400 at the start, three cross beams.
                  EXPECT_EQ(ItemText(d, 17102), "24.900");
                  EXPECT_EQ(ItemText(d, 17097), "600");
                  EXPECT_EQ(ItemText(d, 17098), "3400");
                  EXPECT_EQ(ItemText(d, 17100), "3");
                  EXPECT_EQ(ItemText(d, 7001), "철도교 IPC L=25M, H=2.0M");
                  // The cell holds the address of the girder's own H3, not a copy of its value. H3
                  // is row 6 because the rows run U1, U2, U3, L1, H1, H2, H3.
                  EXPECT_EQ(d.m_Grid.GetItemValue(6, 1), &Beam(db.m_arrBeamIpcRail, 1).m_pSectionMid->m_dH3);
                  EXPECT_EQ(Text(d.m_Grid.GetItemText(6, 1)), "1300");
                  AfxUserClick(d, IDOK);
              }),
              IDOK);
    // Only the start values are shown: a girder with other end values.
    CBeamData& g = Beam(db.m_arrBeamPscRoad, 2);
    // End values of 1 and 2 cannot be mistaken for the start values 700 and 3500 expected below.
    g.m_dLenDanbuEnd = 1;
    g.m_dLenTransitionEnd = 2;
    // The length is shown in metres with three decimals: 12345.6789 / 1000 is 12.3456789, which
    // rounds to "12.346".
    g.m_dLenBeam = 12345.6789;
    CDialogBeamDB psc(&std, &db, 0, FALSE, nullptr);
    RunDialog(psc, [&](CDialogBeamDB& d) {
        ASSERT_TRUE(AfxUserSelect(d, 1427, 2));
        EXPECT_EQ(Text(d.m_sCount), "3 / 전체 단면수 : 3");
        EXPECT_EQ(Text(d.m_sLenBeam), "12.346");
        EXPECT_EQ(Text(d.m_sLenDanbu), "700");
        EXPECT_EQ(Text(d.m_sLenTransition), "3500");
        EXPECT_EQ(Text(d.m_sQtyCrossBeam), "1");
        AfxUserClick(d, IDCANCEL);
    });
}

TEST(CDialogBeamDB, OpensAgainWithItsControls)
{
    CBeamDB db;
    CQuenorOptionStd std;
    CDialogBeamDB dlg(&std, &db, 0, FALSE, nullptr);
    // The same dialog object is run twice. The second turn needs its controls attached to the new
    // window, and its lists filled afresh: 3 names and 10 rows again, not 6 and 20.
    for (int nTurn = 0; nTurn < 2; ++nTurn) {
        SCOPED_TRACE(nTurn);
        EXPECT_EQ(RunDialog(dlg, [&](CDialogBeamDB& d) {
                      EXPECT_EQ(d.GetDlgItem(17005), &d.m_Grid);
                      EXPECT_EQ(d.GetDlgItem(17094), &d.m_ctrlSectionView);
                      EXPECT_EQ(d.m_Grid.GetRowCount(), 10);
                      EXPECT_GT(d.m_ctrlSectionView.GetEntityCount(), 0);
                      EXPECT_EQ(d.m_cbListDB.GetCount(), 3);
                      AfxUserClick(d, IDOK);
                  }),
                  IDOK);
    }
}

TEST(CDialogBeamDB, TheGridIsBoundToTheChosenSection)
{
    CBeamDB db;
    CQuenorOptionStd std;
    CDialogBeamDB dlg(&std, &db, 0, FALSE, nullptr);
    CBeamData& g = Beam(db.m_arrBeamPscRoad, 0);
    RunDialog(dlg, [&](CDialogBeamDB& d) {
        CGridCtrlMng& grid = d.m_Grid;
        const char* titles[] = {"U1", "U2", "U3", "L1", "H1", "H2", "H3", "H4", "H5", "H6"};
        // Compares addresses, not numbers. A grid holding copies, or still bound to the other
        // section, would fail here even where the two sections have equal values.
        auto expectBoundTo = [&](CBeamSection& s) {
            // The order must match titles, since row r is checked against both arrays.
            double* values[] = {&s.m_dU1, &s.m_dU2, &s.m_dU3, &s.m_dL1, &s.m_dH1,
                                &s.m_dH2, &s.m_dH3, &s.m_dH4, &s.m_dH5, &s.m_dH6};
            ASSERT_EQ(grid.GetRowCount(), 10);
            ASSERT_EQ(grid.GetColumnCount(), 2);
            for (long r = 0; r < 10; ++r) {
                SCOPED_TRACE(r);
                EXPECT_EQ(Text(grid.GetItemText(r, 0)), titles[r]);
                EXPECT_EQ(grid.GetItemValue(r, 1), values[r]);
                EXPECT_EQ(grid.GetItemFormat(r, 1), 5u);
                EXPECT_EQ(grid.GetRowHeight(r), 20);
            }
            EXPECT_EQ(grid.GetColumnWidth(0), 60);
            EXPECT_EQ(grid.GetColumnWidth(1), 80);
        };
        expectBoundTo(*g.m_pSectionMid);
        EXPECT_EQ(Text(grid.GetItemText(2, 1)), "200");

        // "지점부": the support section, U3 600 and H3 1582.
        ASSERT_TRUE(AfxUserSelect(d, 1172, 1));
        expectBoundTo(*g.m_pSectionDanbu);
        EXPECT_EQ(Text(grid.GetItemText(2, 1)), "600");
        EXPECT_EQ(Text(grid.GetItemText(6, 1)), "1582");
        EXPECT_EQ(d.GetCurSection(), g.m_pSectionDanbu);

        // No selection at all counts as the support section too.
        d.m_cbSection.SetCurSel(-1);
        d.OnSelchangeComboSection();
        expectBoundTo(*g.m_pSectionDanbu);
        ASSERT_TRUE(AfxUserSelect(d, 1172, 0));
        expectBoundTo(*g.m_pSectionMid);

        // An edit goes into the catalogue girder at once; a text that is
        // no number changes nothing.
        EXPECT_TRUE(grid.EditCell(2, 1, "250"));
        EXPECT_EQ(g.m_pSectionMid->m_dU3, 250);
        // The last character is the letter O, not a zero. The edit is refused as a whole: neither
        // the leading 25 nor a zero is stored, and the cell still shows 250.
        EXPECT_FALSE(grid.EditCell(2, 1, "25O"));
        EXPECT_EQ(g.m_pSectionMid->m_dU3, 250);
        EXPECT_EQ(Text(grid.GetItemText(2, 1)), "250");
        AfxUserClick(d, IDCANCEL);
    });
    // Cancel keeps the edit: the grid edited the catalogue itself.
    EXPECT_EQ(g.m_pSectionMid->m_dU3, 250);
}

TEST(CDialogBeamDB, TheNameListReadsTheCheckBoxTheSectionChoiceDoesNot)
{
    CBeamDB db;
    CQuenorOptionStd std;
    CDialogBeamDB dlg(&std, &db, 1, FALSE, nullptr);
    RunDialog(dlg, [&](CDialogBeamDB& d) {
        // A new name takes the controls in first: the tick reaches the member.
        ASSERT_TRUE(AfxUserCheck(d, 17103, TRUE));
        // Selecting a name is what carries the tick into m_bAllSection; the following steps depend
        // on the member being TRUE by then.
        ASSERT_TRUE(AfxUserSelect(d, 1427, 3));
        EXPECT_TRUE(d.m_bAllSection);

        // The section choice refreshes the controls from the members without
        // reading them first: the box is ticked again.
        ASSERT_TRUE(AfxUserCheck(d, 17103, FALSE));
        // At this point box and member disagree: the box is clear and the member still TRUE. The
        // member wins, so the user's last click on the box is lost.
        ASSERT_TRUE(AfxUserSelect(d, 1172, 1));
        EXPECT_TRUE(d.m_bAllSection);
        EXPECT_EQ(::SendMessage(d.GetDlgItem(17103)->m_hWnd, BM_GETCHECK, 0, 0), BST_CHECKED);
        AfxUserClick(d, IDOK);
    });
}

TEST(CDialogBeamDB, EnterMovesTheFocusOnInsteadOfClosing)
{
    CBeamDB db;
    CQuenorOptionStd std;
    CDialogBeamDB dlg(&std, &db, 0, FALSE, nullptr);
    EXPECT_EQ(RunDialog(dlg, [&](CDialogBeamDB& d) {
                  CWnd* pStart = d.GetDlgItem(3106);
                  pStart->SetFocus();
                  // Looked up before the key is sent, while the focus is still on the export
                  // button. The check that it differs from the start matters, because otherwise an
                  // unmoved focus would pass too.
                  CWnd* pNext = d.GetNextDlgTabItem(pStart);
                  ASSERT_NE(pNext, pStart);
                  ASSERT_TRUE(AfxUserKey(d, VK_RETURN));
                  EXPECT_TRUE(d.ContinueModal());
                  EXPECT_EQ(CWnd::GetFocus(), pNext);
                  ASSERT_TRUE(AfxUserKey(d, VK_RETURN));
                  EXPECT_TRUE(d.ContinueModal());
                  // A second Enter moves one stop further, so the key keeps working from a control
                  // that was itself reached by Enter.
                  EXPECT_EQ(CWnd::GetFocus(), d.GetNextDlgTabItem(pNext));
                  // Escape still cancels.
                  AfxUserKey(d, VK_ESCAPE);
                  EXPECT_FALSE(d.ContinueModal());
              }),
              IDCANCEL);
}

TEST(CDialogBeamDB, AnEmptyListLeavesTheControlsAsTheyWere)
{
    CBeamDB db;
    CQuenorOptionStd std;
    // Kind 2 is the list that starts without girders in a new catalogue, which makes it the
    // natural choice for the empty case.
    CDialogBeamDB dlg(&std, &db, 2, FALSE, nullptr);
    // Set before the dialog opens, so that it reaches edit 7001 with the initial display. It would
    // be replaced if the dialog then loaded a girder or cleared its fields.
    dlg.m_sNote = "before";
    RunDialog(dlg, [&](CDialogBeamDB& d) {
        EXPECT_EQ(d.m_cbListDB.GetCount(), 0);
        EXPECT_EQ(d.GetCurBeam(), nullptr);
        EXPECT_EQ(d.GetCurSection(), nullptr);
        EXPECT_EQ(ItemText(d, 7001), "before");
        EXPECT_EQ(d.m_Grid.GetRowCount(), 0);
        EXPECT_EQ(d.m_ctrlSectionView.GetEntityCount(), 0);
        AfxUserClick(d, IDOK);
    });
}

TEST(CDialogBeamDB, AMissingGirderKeepsItsPlaceAndEditsNothing)
{
    CBeamDB db;
    CQuenorOptionStd std;
    CObArray& list = db.m_arrBeamPscRoad;
    // Kept because the null about to be stored overwrites the list's only pointer to this girder.
    // It goes back into its place at the end of the test.
    CBeamData* pHeld = &Beam(list, 1);
    list.SetAt(1, nullptr);
    CDialogBeamDB dlg(&std, &db, 0, FALSE, nullptr);
    RunDialog(dlg, [&](CDialogBeamDB& d) {
        // The missing girder appears as an empty row. Leaving it out would shift the third name to
        // index 1, and selecting a name would then fetch the wrong girder.
        EXPECT_EQ(Names(d), (std::vector<std::string>{"도로교 PSC L = 25m", "", "도로교 PSC L = 35m"}));
        ASSERT_TRUE(AfxUserSelect(d, 1427, 2));
        EXPECT_EQ(ItemText(d, 7001), "도로교 PSC L = 35m");  // names and girders keep one index
        ASSERT_TRUE(AfxUserSelect(d, 1427, 1));
        // The total still counts the missing entry, and the note field is cleared instead of
        // keeping the text of the girder selected before.
        EXPECT_EQ(ItemText(d, 17099), "2 / 전체 단면수 : 3");
        EXPECT_EQ(ItemText(d, 7001), "");
        // The grid accepts the edit although no girder is behind it. The loop after the dialog
        // checks that the 5 did not land in either neighbour.
        EXPECT_TRUE(d.m_Grid.EditCell(0, 1, "5"));
        AfxUserClick(d, IDOK);
    });
    EXPECT_EQ(list.GetAt(1), nullptr);
    // Index 1 is left out because Beam would dereference the null there.
    for (INT_PTR i : {0, 2})
        EXPECT_NE(Beam(list, i).m_pSectionMid->m_dU1, 5);
    list.SetAt(1, pHeld);
}

TEST(CDialogBeamDB, ExportWritesTheSelectedGirderOrTheWholeList)
{
    CBeamDB db;
    CQuenorOptionStd std;
    const std::string path = TempPath("dialog_beam_db_export.sec");
    struct Case {
        const char* what;
        long nKind;
        int nSelect;
        BOOL bAll;
        Bytes expected;
    };
    // A separate catalogue supplies the expected bytes, so an export that changed the girders in
    // db would not go unnoticed.
    CBeamDB ref;
    const Case cases[] = {
        {"the selected girder", 1, 4, FALSE, SectionFileOf(ref.m_arrBeamIpcRoad, 4, 4)},
        {"the whole list", 1, 4, TRUE, SectionFileOf(ref.m_arrBeamIpcRoad, 0, 16)},
        {"an empty list, whole", 2, 0, TRUE, ByteBuilder().i32(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the file of the previous case could be read back if an export wrote
        // nothing.
        std::remove(path.c_str());
        Chooser chooser(path);
        CDialogBeamDB dlg(&std, &db, c.nKind, FALSE, nullptr);
        RunDialog(dlg, [&](CDialogBeamDB& d) {
            // Index 0 is skipped because it is the selection the dialog opens with, and because
            // the empty list has no row to select.
            if (c.nSelect > 0) {
                ASSERT_TRUE(AfxUserSelect(d, 1427, c.nSelect));
            }
            // Set for FALSE as well as TRUE. The box alone decides between one girder and the
            // list: the first two cases both select index 4, yet the second expects all 17.
            ASSERT_TRUE(AfxUserCheck(d, 17103, c.bAll));
            ASSERT_TRUE(AfxUserClick(d, 3106));
            AfxUserClick(d, IDOK);
        });
        EXPECT_EQ(chooser.m_nAsked, 1);
        EXPECT_EQ(chooser.m_title, "DB 파일 내보내기");
        EXPECT_FALSE(chooser.m_bOpen);
        // For the empty list the expected file is a single 32-bit zero, so exporting the whole of
        // an empty list still creates a file.
        EXPECT_EQ(ReadFile(path), c.expected);
    }
    std::remove(path.c_str());
}

TEST(CDialogBeamDB, ExportingTheSelectedGirderOfAnEmptyListMakesNoFile)
{
    CBeamDB db;
    CQuenorOptionStd std;
    const std::string path = TempPath("dialog_beam_db_none.sec");
    std::remove(path.c_str());
    Chooser chooser(path);
    CDialogBeamDB dlg(&std, &db, 2, FALSE, nullptr);
    RunDialog(dlg, [&](CDialogBeamDB& d) {
        ASSERT_TRUE(AfxUserClick(d, 3106));
        AfxUserClick(d, IDOK);
    });
    // The dialog gives up before asking for a path. With the whole-list box ticked the same empty
    // list does ask, as the export test above shows.
    EXPECT_EQ(chooser.m_nAsked, 0);
    EXPECT_FALSE(FileExists(path));
}

TEST(CDialogBeamDB, ACancelledOrUnwritableChoiceWritesNothing)
{
    CBeamDB db;
    CQuenorOptionStd std;
    const std::string path = TempPath("dialog_beam_db_cancel.sec");
    std::remove(path.c_str());
    // The empty string makes the chooser cancel; the second path lies in a folder that does not
    // exist, so it can be neither written nor read.
    for (const std::string& chosen : {std::string(), TempPath("no/such/folder/x.sec")}) {
        Chooser chooser(chosen);
        CDialogBeamDB dlg(&std, &db, 0, FALSE, nullptr);
        RunDialog(dlg, [&](CDialogBeamDB& d) {
            ASSERT_TRUE(AfxUserClick(d, 3106));
            ASSERT_TRUE(AfxUserClick(d, 3107));  // an import of nothing
            EXPECT_EQ(d.m_cbListDB.GetCount(), 3);
            AfxUserClick(d, IDOK);
        });
        // One question for the export and one for the import: a failed export does not keep the
        // import from asking.
        EXPECT_EQ(chooser.m_nAsked, 2);
    }
    EXPECT_FALSE(FileExists(path));
    EXPECT_EQ(db.m_arrBeamPscRoad.GetSize(), 3);
}

// An export that cannot be written whole (here a file that may not grow past
// 4000 bytes) leaves the chosen file as it was and no other file; the
// failure leaves the handler. A whole export replaces the file, which keeps
// its permission bits.
TEST(CDialogBeamDB, AnExportThatFailsLeavesTheFileThereAsItWas)
{
    CBeamDB db;
    CQuenorOptionStd std;
    TempDir dir;
    const std::string path = dir / "kept.sec";
    // Three PSC girders as the old contents and seventeen IPC girders as the export: the two
    // differ, so a kept file and a replaced one can be told apart.
    const Bytes old = SectionFileOf(db.m_arrBeamPscRoad, 0, 2);
    const Bytes ipc = SectionFileOf(db.m_arrBeamIpcRoad, 0, 16);
    // The limit below only bites if the whole export is larger than it.
    ASSERT_GT(ipc.size(), 4000u);
    WriteFile(path, old);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    Chooser chooser(path);
    int nBoxes = 0;
    // The failure may surface as an exception out of the click or as a message box. This hook
    // counts the boxes, and the check after the dialog accepts either route.
    ScopedMessageBoxHook boxes([&](LPCTSTR, UINT) {
        ++nBoxes;
        return IDOK;
    });
    auto exportWhole = [&](CDialogBeamDB& d) {
        ASSERT_TRUE(AfxUserCheck(d, 17103, TRUE));
        AfxUserClick(d, 3106);
    };
    bool bRaised = false;
    {
        CDialogBeamDB dlg(&std, &db, 1, FALSE, nullptr);
        RunDialog(dlg, [&](CDialogBeamDB& d) {
            {
                // The limit covers the export click alone and is lifted before OK is clicked, so
                // nothing else the test writes is cut short.
                ScopedFileSizeLimit limit(4000);
                try {
                    exportWhole(d);
                } catch (const CFileException&) {
                    bRaised = true;
                }
            }
            AfxUserClick(d, IDOK);
        });
    }
    EXPECT_TRUE(bRaised || nBoxes == 1);
    EXPECT_EQ(ReadFile(path), old);
    // Listing the directory also reveals any working file that a failed export left beside the
    // target.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"kept.sec"});

    // A new dialog without the limit. The chooser is still installed and answers with the same
    // path, so this export meets the existing file.
    CDialogBeamDB dlg(&std, &db, 1, FALSE, nullptr);
    RunDialog(dlg, [&](CDialogBeamDB& d) {
        exportWhole(d);
        AfxUserClick(d, IDOK);
    });
    EXPECT_EQ(ReadFile(path), ipc);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"kept.sec"});
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask drops the file type bits, which st_mode holds along with the permissions.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(CDialogBeamDB, ImportAppendsToTheListShownAndResetBringsBackTheTable)
{
    CBeamDB db;
    CQuenorOptionStd std;
    const std::string path = TempPath("dialog_beam_db_import.sec");
    const Bytes whole = SectionFileOf(db.m_arrBeamIpcRoad, 0, 16);
    WriteFile(path, whole);
    Chooser chooser(path);

    // Into the empty fifth list, twice: the list twice over, in order.
    CDialogBeamDB pf(&std, &db, 2, FALSE, nullptr);
    RunDialog(pf, [&](CDialogBeamDB& d) {
        ASSERT_TRUE(AfxUserClick(d, 3107));
        EXPECT_EQ(chooser.m_title, "DB 파일 불러오기");
        EXPECT_TRUE(chooser.m_bOpen);
        // The list was empty before, so after the first import it must show exactly the names in
        // the file.
        EXPECT_EQ(Names(d), Names(db.m_arrBeamIpcRoad));
        EXPECT_EQ(ItemText(d, 17099), "1 / 전체 단면수 : 17");
        ASSERT_TRUE(AfxUserClick(d, 3107));
        EXPECT_EQ(d.m_cbListDB.GetCount(), 34);
        // The reset of the fifth list keeps what was imported.
        ASSERT_TRUE(AfxUserClick(d, 3108));
        EXPECT_EQ(d.m_cbListDB.GetCount(), 34);
        AfxUserClick(d, IDCANCEL);
    });
    // Still 34 after Cancel: an import goes straight into the catalogue, and closing the dialog
    // does not undo it.
    ASSERT_EQ(db.m_arrBeamPf.GetSize(), 34);
    // The remainder maps both copies onto the source: entry 3 and entry 20 are each compared with
    // girder 3.
    for (INT_PTR i = 0; i < 34; ++i)
        EXPECT_TRUE(Beam(db.m_arrBeamPf, i) == Beam(db.m_arrBeamIpcRoad, i % 17)) << i;
    // Storing the first 17 imported girders gives the original file again, so nothing the format
    // holds is lost on the way in and out.
    EXPECT_EQ(SectionFileOf(db.m_arrBeamPf, 0, 16), whole);

    // Into the IPC road list, then its reset: exactly the 17 built-in girders.
    CBeamDB fresh;
    // The same chooser still answers with the 17-girder file, so importing into this list, which
    // already has 17, makes 34.
    CDialogBeamDB road(&std, &db, 1, FALSE, nullptr);
    RunDialog(road, [&](CDialogBeamDB& d) {
        ASSERT_TRUE(AfxUserClick(d, 3107));
        EXPECT_EQ(d.m_cbListDB.GetCount(), 34);
        // Index 20 exists only while the imported girders are there. After the reset the list ends
        // at 16, so the selection has to return to the first row.
        ASSERT_TRUE(AfxUserSelect(d, 1427, 20));
        ASSERT_TRUE(AfxUserClick(d, 3108));
        EXPECT_EQ(Names(d), Names(fresh.m_arrBeamIpcRoad));
        EXPECT_EQ(d.m_cbListDB.GetCurSel(), 0);
        AfxUserClick(d, IDOK);
    });
    ASSERT_EQ(db.m_arrBeamIpcRoad.GetSize(), 17);
    EXPECT_EQ(SectionFileOf(db.m_arrBeamIpcRoad, 0, 16), SectionFileOf(fresh.m_arrBeamIpcRoad, 0, 16));
    std::remove(path.c_str());
}

TEST(CDialogBeamDB, ImportingNoGirdersStillRefreshes)
{
    CBeamDB db;
    CQuenorOptionStd std;
    const std::string path = TempPath("dialog_beam_db_zero.sec");
    WriteFile(path, ByteBuilder().i32(0));
    Chooser chooser(path);
    CDialogBeamDB dlg(&std, &db, 0, TRUE, nullptr);
    RunDialog(dlg, [&](CDialogBeamDB& d) {
        // Both choices are moved away from their first entries so that the return to 0 after the
        // import can be seen. This list has two girders, so index 1 is its last.
        ASSERT_TRUE(AfxUserSelect(d, 1427, 1));
        ASSERT_TRUE(AfxUserSelect(d, 1172, 1));
        ASSERT_TRUE(AfxUserClick(d, 3107));
        EXPECT_EQ(d.m_cbListDB.GetCount(), 2);
        EXPECT_EQ(d.m_cbListDB.GetCurSel(), 0);
        EXPECT_EQ(d.m_cbSection.GetCurSel(), 0);
        EXPECT_EQ(ItemText(d, 17099), "1 / 전체 단면수 : 2");
        AfxUserClick(d, IDOK);
    });
    std::remove(path.c_str());
}

TEST(CDialogBeamDB, ATruncatedFileIsReportedWithTheGirdersReadShownAndTheDialogOpen)
{
    // The archive exception leaves the import handler; the dialog's window
    // procedure shows its text in a message box and the dialog goes on,
    // showing the girders read before the cut.
    CBeamDB db;
    const Bytes seventeen = SectionFileOf(db.m_arrBeamIpcRoad, 0, 16);
    const Bytes three = SectionFileOf(db.m_arrBeamIpcRoad, 0, 2);
    // The size of a file with two girders marks where the third begins. Halfway between it and the
    // size with three lies inside the third girder.
    const size_t nTwo = SectionFileOf(db.m_arrBeamIpcRoad, 0, 1).size();
    const Bytes psc = SectionFileOf(db.m_arrBeamPscRoad, 0, 2);
    struct Case {
        const char* name;
        // References to the locals above, which therefore have to outlive the table; from is the
        // list the girders that were kept are compared with.
        const Bytes& file;
        CObArray& from;
        size_t nSize;  // the bytes left of it
        // Whole girders only: the one that the cut runs through is not added to the list.
        INT_PTR nKept;
        const char* pszCount;
    } const cases[] = {
        {"17 girders, cut inside the last", seventeen, db.m_arrBeamIpcRoad, seventeen.size() - 3, 16,
         "1 / 전체 단면수 : 16"},
        {"3 girders, cut inside the third", three, db.m_arrBeamIpcRoad, (nTwo + three.size()) / 2, 2,
         "1 / 전체 단면수 : 2"},
        {"3 PSC girders, cut after the second", psc, db.m_arrBeamPscRoad, 944, 2, "1 / 전체 단면수 : 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new catalogue per case, so its kind 2 list starts empty and its size afterwards is the
        // number of girders read.
        CBeamDB target;
        CQuenorOptionStd std;
        const std::string path = TempPath("dialog_beam_db_truncated.sec");
        WriteFile(path, Bytes(c.file.begin(), c.file.begin() + static_cast<std::ptrdiff_t>(c.nSize)));
        Chooser chooser(path);
        ScopedMessageBoxHook hook([](LPCTSTR, UINT) { return IDOK; });
        CDialogBeamDB dlg(&std, &target, 2, FALSE, nullptr);
        EXPECT_EQ(RunDialog(dlg,
                            [&](CDialogBeamDB& d) {
                                // EXPECT is used here on purpose rather than ASSERT: an early
                                // return from the lambda would skip the OK click that ends the
                                // dialog.
                                EXPECT_TRUE(AfxUserClick(d, 3107));
                                EXPECT_TRUE(d.ContinueModal());
                                EXPECT_EQ(d.m_cbListDB.GetCount(), c.nKept);
                                EXPECT_EQ(ItemText(d, 17099), c.pszCount);
                                EXPECT_TRUE(AfxUserClick(d, IDOK));
                            }),
                  IDOK);
        std::vector<AFX_MESSAGEBOX> boxes = AfxGetMessageBoxRecord();
        // One box per case, so the record must not carry over boxes from the case before.
        ASSERT_EQ(boxes.size(), 1u);
        // The expected text is taken from an exception of the same kind, so the test does not
        // repeat its wording.
        EXPECT_EQ(boxes[0].strText, CArchiveException(CArchiveException::endOfFile).what());
        ASSERT_EQ(target.m_arrBeamPf.GetSize(), c.nKept);
        for (INT_PTR i = 0; i < c.nKept; ++i)
            EXPECT_TRUE(Beam(target.m_arrBeamPf, i) == Beam(c.from, i)) << i;
        std::remove(path.c_str());
    }
}
