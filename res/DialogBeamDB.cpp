// Dialog 21039: the girder section catalogue editor.
#include "catalogue/DialogBeamDB.h"

namespace {

// Local shorthand for the control identifiers below; the unnamed namespace keeps it out of other
// files.
typedef CDialogBeamDB D;

// The call runs as this constant is initialised, so nothing has to name the constant for the
// template to be registered. Positions and sizes are in dialog units inside the 285 by 297 client
// area: the cancel button ends at 236 + 45 = 281, leaving a margin of 4. The section list has no
// sort style, so its entries keep their order, index 0 first. Labels share IDC_STATIC and cannot
// be told apart by identifier. The five edit boxes start disabled, so they take no typing until
// code enables them.
const BOOL bRegistered = AfxRegisterDialogTemplate(AFX_DLGTEMPLATE{
    D::IDD,
    "단면 DB",
    "굴림",
    9,
    285,
    297,
    DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    {
        {D::IDC_COMBO_LISTDB, DLGITEM_COMBOBOX, "", 4, 3, 111, 118, CBS_DROPDOWNLIST | WS_VSCROLL},
        {D::IDC_STATIC_COUNT, DLGITEM_STATIC, "Static", 119, 6, 91, 8},
        {D::IDC_COMBO_SECTION, DLGITEM_COMBOBOX, "", 233, 3, 48, 54, CBS_DROPDOWNLIST, {}, {"중앙부", "지점부"}},
        {D::IDC_GRID, DLGITEM_CONTROL, "Custom1", 4, 21, 89, 181, WS_TABSTOP, CGridCtrlMng::szClassName},
        {D::IDC_SECTION_VIEW, DLGITEM_CONTROL, "Custom1", 96, 22, 185, 180, WS_TABSTOP, CSkavraView::szClassName},
        {D::IDC_GROUP_LONG, DLGITEM_GROUPBOX, " 종방향 제원 ", 4, 205, 277, 47},
        {IDC_STATIC, DLGITEM_STATIC, "빔 전체 길이 (m)", 13, 220, 54, 8},
        {D::IDC_EDIT_LENBEAM, DLGITEM_EDIT, "", 70, 218, 40, 12, ES_CENTER | WS_DISABLED},
        {IDC_STATIC, DLGITEM_STATIC, "중앙부 가로보 수", 13, 236, 54, 8},
        {D::IDC_EDIT_QTYCROSSBEAM, DLGITEM_EDIT, "", 70, 234, 40, 12, ES_CENTER | WS_DISABLED},
        {IDC_STATIC, DLGITEM_STATIC, "단부 단면 구간 길이 (mm)", 119, 220, 83, 8},
        {D::IDC_EDIT_LENDANBU, DLGITEM_EDIT, "", 208, 218, 40, 12, ES_CENTER | WS_DISABLED},
        {IDC_STATIC, DLGITEM_STATIC, "변화 단면 적용 길이 (mm)", 119, 236, 83, 8},
        {D::IDC_EDIT_LENTRANSITION, DLGITEM_EDIT, "", 208, 234, 40, 12, ES_CENTER | WS_DISABLED},
        {D::IDC_EDIT_NOTE, DLGITEM_EDIT, "", 4, 256, 277, 12, ES_MULTILINE | WS_DISABLED},
        {D::IDC_BUTTON_DBINIT, DLGITEM_PUSHBUTTON, "초기화(&F)", 4, 276, 43, 16},
        {D::IDC_BUTTON_IMPORTDB, DLGITEM_PUSHBUTTON, "가져오기(&I)", 49, 276, 45, 16},
        {D::IDC_BUTTON_EXPORTDB, DLGITEM_PUSHBUTTON, "내보내기(&E)", 96, 276, 45, 16},
        {D::IDC_CHECK_ALLSECTION, DLGITEM_AUTOCHECKBOX, "전체단면", 143, 279, 43, 10},
        {IDOK, DLGITEM_DEFPUSHBUTTON, "확인", 189, 276, 45, 16},
        {IDCANCEL, DLGITEM_PUSHBUTTON, "취소", 236, 276, 45, 16},
    },
});

}  // namespace
