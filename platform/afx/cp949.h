// Conversion between code page 949 (the library's text) and UTF-8 (what some
// file formats demand). Bytes that do not convert become '?'.
#pragma once

#include <string>

#include "platform/afx/afxstr.h"

std::string Cp949ToUtf8(const std::string& cp949);
std::string Utf8ToCp949(const std::string& utf8);
inline std::string Cp949ToUtf8(const CString& s) { return Cp949ToUtf8(s.str()); }
inline CString Utf8ToCString(const std::string& utf8) { return CString(Utf8ToCp949(utf8)); }
