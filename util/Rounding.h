// The library's rounding rule and the short number texts built on it.
#pragma once

#include "platform/afx/afx.h"
#include "util/Point.h"

// x rounded half up to n decimals (n < 0 rounds to tens, hundreds, ...):
// floor((x + 5 * 10^-(n+1)) * 10^n) / 10^n, the half added before scaling.
// Ties go towards plus infinity for negative values too.
double Round(double x, int n);
// ceil(x * 10^n) / 10^n and floor(x * 10^n) / 10^n, without a half offset.
double RoundUp(double x, int n);
double RoundDown(double x, int n);
CDPoint RoundPoint(const CDPoint& p, int n);
CVector RoundVector(const CVector& v, int n);

// x formatted with "%.*f" and precision n.
CString GetStringDouble(double x, int n);
// i as a double, formatted with "%.*f" and precision n.
CString GetStringInteger(long i, int n);
// 0 or 1 decimal, whichever the value rounded to 1 decimal needs; 0 gives "".
CString GetStringNumShort(double x);
// n decimals; n == -1 chooses 0 or 1 decimal as GetStringNumShort does; 0
// gives "". A count below -1 is taken as 0.
CString GetStringNumDecimal(double x, int n);
// Digits grouped by three with "."; 0 gives "".
CString GetStringNumThousands(long i);
// Appends count blanks in front of the text (front non-zero) or behind it.
void PadStringSpace(CString& text, int count, BOOL front);
// Stable ascending insertion sort of the first count values.
void SortDouble(double* values, int count);
// RoundUp(x, n) formatted with n decimals (0 decimals for n < 0).
CString GetStringRoundUp(double x, int n);
