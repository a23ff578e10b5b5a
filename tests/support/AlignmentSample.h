// Test helpers: sample road alignments (millimetres) for the alignment
// library and the code built on it.
#pragma once

#include <gtest/gtest.h>

#include "platform/alignment/LineInfo.h"

namespace sample {

inline double Cross(CDPoint a, CDPoint b) { return a.x * b.y - a.y * b.x; }
inline double Dot(CDPoint a, CDPoint b) { return a.x * b.x + a.y * b.y; }
inline double Dist(CDPoint a, CDPoint b) { return (a - b).GetLength(); }

}  // namespace sample

inline CLineIpData SampleIp(double x, double y, double radius = 0, double transIn = 0, double transOut = 0,
                            BOOL byLength = FALSE)
{
    CLineIpData ip;
    ip.m_xy = CDPoint(x, y);
    ip.m_dRadius = radius;
    ip.m_dTransIn = transIn;
    ip.m_dTransOut = transOut;
    ip.m_bTransByLength = byLength;
    return ip;
}

// Start station 1 km; a left curve R 400 m with symmetric clothoids A 200 m,
// a right circular curve R 250 m without transitions, a left curve R 600 m
// with transitions of 60 m and 90 m given by length. Eleven elements:
// tangent, clothoid, arc, clothoid, tangent, arc, tangent, clothoid, arc,
// clothoid, tangent.
inline void DefineSampleRoad(CLineInfo& line)
{
    line.RemoveAllIp();
    line.SetStationBp(1000000);
    line.AddIp(SampleIp(0, 0));
    line.AddIp(SampleIp(300000, 0, 400000, 200000, 200000));
    line.AddIp(SampleIp(600000, 200000, 250000));
    line.AddIp(SampleIp(1000000, 150000, 600000, 60000, 90000, TRUE));
    line.AddIp(SampleIp(1300000, 350000));
}

// A straight alignment from a to b starting at station sta.
inline void DefineStraight(CLineInfo& line, CDPoint a, CDPoint b, double sta = 0)
{
    line.RemoveAllIp();
    line.SetStationBp(sta);
    line.AddIp(SampleIp(a.x, a.y));
    line.AddIp(SampleIp(b.x, b.y));
}

// Station a fraction f into element n of a computed alignment.
inline double StationInElement(const CLineInfo& line, long n, double f)
{
    const CLineElement* e = line.GetElement(n);
    return e ? e->dSta + f * e->dLen : 0;
}

// A test fixture holding the computed sample road.
class SampleRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        DefineSampleRoad(line);
        CString msg;
        ASSERT_TRUE(line.SetDataIp(msg)) << msg.GetString();
    }
    double At(long n, double f) const { return StationInElement(line, n, f); }
    CLineInfo line;
};
