// Small services for hosts: placing a dialog, creating a font, splitting an
// input line, finding a section of a line list, curve parameters, and
// archiving an eight-byte value as two 32-bit words. No state.
#pragma once

#include <utility>

#include "platform/afx/afx.h"

// Moves pWnd, unsized, to an anchor of the reference rectangle and brings it
// to the top. Anchors run like a keypad from 0: 0 top left, 1 top centre,
// 2 top right, 3 middle left, 4 centre, 5 middle right, 6 bottom left,
// 7 bottom centre, 8 bottom right; any other number is the centre. The
// reference is pRef's rectangle, pWnd's parent when pRef is NULL, or the
// full-screen area (0, 0, SM_CXFULLSCREEN, SM_CYFULLSCREEN) when there is no
// reference or bScreen is set. A position below 0 becomes 0. Returns the
// result of SetWindowPos; FALSE for a NULL window.
BOOL MoveWindowToAnchor(CWnd* pWnd, UINT nAnchor, CWnd* pRef, BOOL bScreen);

// A font of the face with the height, width and weight given, no escapement,
// not italic, underlined or struck out, DEFAULT_CHARSET, OUT_DEVICE_PRECIS,
// CLIP_LH_ANGLES, default quality and pitch. The face name keeps at most
// LF_FACESIZE - 1 bytes and never half of a double-byte character. NULL when
// the font is refused; the caller deletes the font.
HFONT CreateFontFace(CString face, int height, int width, int weight);
// CreateFontFace(face, height, height / 2, FW_THIN).
HFONT CreateFontFaceThin(CString face, int height);

// Splits line at each separator into trimmed items, after cutting the line
// before the first comment mark (an empty mark cuts the whole line). 0, and
// the items left as they were, when nothing but blanks remains; else the
// items are replaced and the result is 1. Empty items are dropped with
// bSkipEmpty, kept otherwise.
BOOL SplitString(CStringArray* pItems, CString line, char separator, const CString& comment, BOOL bSkipEmpty);

// The lines of a section: the first line holding the name (anywhere in it) is
// the header. range.first is the line after it; range.second is the line
// before the next line holding both "[" and "]", or n (the number of lines)
// when the section runs to the end of the list. A name found nowhere gives
// (n, n). Callers read lines first .. second and stop at the list's size.
void GetSectionRange(std::pair<int, int>& range, CStringArray* pLines, const CString& name);

// From the half length x and the rise a of a curve: kind 0 the radius of the
// circular arc through its ends and top, (x^2 + a^2) / (2a); kind 1 the
// parabola coefficient a / x^2; kind 2 the exponent log10(a) / log10(x).
// 0 when x or a is 0, for any other kind, and where the value is not a
// finite number.
double GetCurveParameter(double x, double a, int kind);

// RoundUp(sqrt(2 * max(p, q)), 0).
double GetCeilSqrt2Max(double p, double q);

// Stores, or loads, the eight bytes at pBuffer as its first and then its
// second 32-bit word. A load that fails leaves the buffer as it was.
CArchive& SerializeTwoWords(CArchive& ar, void* pBuffer);
