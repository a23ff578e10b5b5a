// Texts of civil drawings and reports: stations (chainages), station
// numbers, elevations, percentages and index symbols, in code page 949. The
// angle texts are members of CDPoint (util/Point.h).
//
// Stations are millimetres: a station text splits the value into whole
// kilometres (1,000,000) and the rest in metres. A count of decimals of -1
// means 4 with the scale flag, else 1; the scale flag divides the value by
// 1000 first.
#pragma once

#include "platform/afx/afx.h"

// "STA. 1K+234.6" with bPrefix (the sign place holds "-" or a blank),
// else "1234.6": the kilometres followed by the metres, padded to three
// integer digits.
CString GetStringStation(double dSta, int nDec, BOOL bPrefix, BOOL bScale);
// As GetStringStation with bPrefix; else "  1+234.6", the kilometres in three
// places and the sign between them and the metres.
CString GetStringStationPlus(double dSta, int nDec, BOOL bPrefix, BOOL bScale);
// A station in metres, with 4 decimals.
CString GetStringStationMeter(double dStaMeter, BOOL bPrefix);
// "STA NO.6+5.000": the count of unit lengths and the rest in metres; -1
// decimals means 4 with bFourDecimals, else 1.
CString GetStringStationNo(double dSta, double dUnitLen, int nDec, BOOL bFourDecimals, BOOL bPrefix);
// nCount = the station over the unit length, truncated towards zero (0 for a
// unit length of 0); dRest = what is left, in metres.
void SplitStation(int& nCount, double& dRest, double dSta, double dUnitLen);
CString GetStringMeter(double dValue, int nDec, BOOL bScale);
// GetStringMeter with "EL. " in front when bPrefix is set.
CString GetStringElevation(double dValue, int nDec, BOOL bScale, BOOL bPrefix);
// 4 decimals, "" for 0, with "EL. " in front when bPrefix is set.
CString GetStringElevationNum(double dValue, BOOL bPrefix);
// The value times 100, without a percent sign.
CString GetStringPercent(double dValue, int nDec);
CString GetStringNumber(double dValue, int nDec);
// The index symbol of the number: kind 0 circled digits 1..15, 1 circled
// small letters 1..26, 2 parenthesised small letters 1..26, 3 circled Hangul
// syllables 1..14, 4 circled Hangul consonants 1..14, 5 parenthesised Hangul
// consonants 1..14; the number itself ("%d") outside those.
CString GetStringCircleNumber(int nNumber, unsigned nKind);
