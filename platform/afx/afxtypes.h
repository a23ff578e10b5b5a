// Basic Windows-style types used throughout the library.
#pragma once

#include <cstddef>
#include <cstdint>

typedef int BOOL;
typedef unsigned char BYTE;
typedef unsigned short WORD;
// On platforms where long is 8 bytes, sizeof(DWORD) or sizeof(LONG) is 8, so neither gives the
// archived size.
typedef unsigned long DWORD;  // archived as 4 bytes
typedef unsigned int UINT;
typedef long LONG;            // archived as 4 bytes
typedef long long LONGLONG;
typedef unsigned long long ULONGLONG;
typedef std::intptr_t INT_PTR;
typedef std::uintptr_t UINT_PTR;
typedef char TCHAR;
typedef const char* LPCTSTR;
typedef char* LPTSTR;
typedef const char* LPCSTR;
typedef char* LPSTR;
typedef void* LPVOID;
typedef const void* LPCVOID;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
#ifndef NULL
#define NULL nullptr
#endif

#ifndef _T
// TCHAR is plain char here, so _T("abc") stays the narrow literal "abc" and matches LPCTSTR.
#define _T(x) x
#endif
