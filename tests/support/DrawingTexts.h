// Checks that no two texts of a drawing lie on each other, by the boxes a
// reader sees (the drawn widths of their characters at their height):
//
//     EXPECT_TRUE(NoTextsOverlap(skv));
//
// A failure names every pair that overlaps and where each text stands.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/drawing/Skavra.h"

// Each pair of texts whose drawn boxes overlap, as "A" (x, y) on "B" (x, y),
// texts in UTF-8.
inline std::vector<std::string> OverlappingTexts(const CSkavraBase& skv)
{
    std::vector<INT_PTR> texts;
    for (INT_PTR i = 0; i < skv.GetEntityCount(); ++i) {
        if (skv.GetEntity(i).m_nKind == CSkavraEntity::ETT_TEXT)
            texts.push_back(i);
    }
    auto name = [&](INT_PTR i) {
        const CSkavraEntity& e = skv.GetEntity(i);
        std::ostringstream s;
        s << '"' << Cp949ToUtf8(e.m_sText) << "\" (" << e.m_pts[0].x << ", " << e.m_pts[0].y << ')';
        return s.str();
    };
    std::vector<std::string> pairs;
    for (size_t a = 0; a < texts.size(); ++a) {
        for (size_t b = a + 1; b < texts.size(); ++b) {
            if (CSkavraEntity::TextBoxesMeet(skv.GetEntity(texts[a]), skv.GetEntity(texts[b])))
                pairs.push_back(name(texts[a]) + " on " + name(texts[b]));
        }
    }
    return pairs;
}

inline ::testing::AssertionResult NoTextsOverlap(const CSkavraBase& skv)
{
    const std::vector<std::string> pairs = OverlappingTexts(skv);
    if (pairs.empty())
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult r = ::testing::AssertionFailure();
    r << pairs.size() << " pairs of texts overlap:";
    for (const std::string& p : pairs)
        r << "\n  " << p;
    return r;
}
