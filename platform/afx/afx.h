// The framework layer: types, strings, files, archives, exceptions,
// collections, windows, dialog data exchange, fonts and threads, with the
// names and semantics that MFC code expects.
#pragma once

#include "platform/afx/afxtypes.h"
#include "platform/afx/afxexcept.h"
#include "platform/afx/afxstr.h"
#include "platform/afx/afxfile.h"
#include "platform/afx/afxarchive.h"
#include "platform/afx/afxcoll.h"
#include "platform/afx/afxwin.h"
#include "platform/afx/afxdlg.h"
#include "platform/afx/cp949.h"
