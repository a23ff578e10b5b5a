// Dialog 21040: adding a user section to the girder section catalogue.
#include "catalogue/DialogBeamUserDB.h"

namespace {

// The template is registered as a side effect of initialising this constant, which happens with
// the program's other static objects, so no explicit call is needed. Both edit fields scroll
// sideways, so a text may be longer than its field is wide. The OK button is the default, so Enter
// confirms.
const BOOL bRegistered = AfxRegisterDialogTemplate(AFX_DLGTEMPLATE{
    CDialogBeamUserDB::IDD,
    "Trelvix : 단면 DB 사용자 단면 추가",
    "굴림",
    9,
    286,
    89,
    DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    {
        {IDC_STATIC, DLGITEM_STATIC, "단면 명칭", 12, 13, 31, 8},
        {CDialogBeamUserDB::IDC_EDIT_NAME, DLGITEM_EDIT, "", 47, 11, 235, 12, ES_AUTOHSCROLL},
        {IDC_STATIC, DLGITEM_STATIC, "노트 사항", 12, 31, 31, 8},
        {CDialogBeamUserDB::IDC_EDIT_NOTE, DLGITEM_EDIT, "", 47, 29, 235, 12, ES_AUTOHSCROLL},
        {IDC_STATIC, DLGITEM_STATIC, "※ 1. 추가된 단면은 DB에서 편집할 수 없습니다.", 13, 53, 151, 8},
        {IDC_STATIC, DLGITEM_STATIC, "    2. 추가단면은 DB에서 내보내기/삭제가 가능합니다.", 13, 67, 170, 8},
        {IDOK, DLGITEM_DEFPUSHBUTTON, "확인", 237, 50, 45, 16},
        {IDCANCEL, DLGITEM_PUSHBUTTON, "취소", 237, 68, 45, 16},
    },
});

}  // namespace
