/*
 * Turns small drawings into SVG text and checks the result from two sides. CheckXml walks the text
 * as a strict little parser and returns the first fault, while Count and plain searches confirm
 * that the expected elements, colours and coordinates are there. The last test writes several
 * drawings to temporary files and passes them to a renderer through RendersAsSvg.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/drawing/Skavra.h"
#include "platform/drawing/SkavraView.h"
#include "support/SvgRender.h"

namespace {

// Checks that doc is well-formed XML of the kind the SVG writer makes: one
// declaration, then properly nested elements with quoted attributes, only
// the five predefined entities, no control characters, valid UTF-8. Returns
// "" or the first fault; names gets the element names in document order.
std::string CheckXml(const std::string& doc, std::vector<std::string>* names = nullptr)
{
    // UTF-8
    for (size_t i = 0; i < doc.size();) {
        // Read as unsigned, since a plain char may be negative and would break the shifts and
        // comparisons below.
        unsigned char c = doc[i];
        // The top bits of the lead byte give the sequence length: 0xED shifted right by 4 is 14,
        // so three bytes. A stray trail byte matches no pattern and gives 0.
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // The length check also keeps the trail loop from reading past the end when the text stops
        // inside a character.
        if (n == 0 || i + n > doc.size())
            return "bad UTF-8 lead byte";
        for (size_t k = 1; k < n; ++k) {
            if ((static_cast<unsigned char>(doc[i + k]) >> 6) != 2)
                return "bad UTF-8 trail byte";
        }
        // Newline is the one control character let through; a tab counts as a fault too.
        if (n == 1 && c < 0x20 && c != '\n')
            return "control character";
        i += n;
    }
    // Used for element text and attribute values alike. Bare quotes pass here, because in an
    // attribute the first quote has already ended the value.
    auto checkText = [](const std::string& t) -> std::string {
        for (size_t i = 0; i < t.size(); ++i) {
            if (t[i] == '<' || t[i] == '>')
                return "bare < or > in text";
            if (t[i] == '&') {
                size_t e = t.find(';', i);
                if (e == std::string::npos)
                    return "unterminated entity";
                std::string ent = t.substr(i, e - i + 1);
                if (ent != "&amp;" && ent != "&lt;" && ent != "&gt;" && ent != "&quot;" && ent != "&apos;")
                    return "unknown entity " + ent;
            }
        }
        return "";
    };
    const std::string decl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    if (doc.compare(0, decl.size(), decl) != 0)
        return "no declaration";
    std::vector<std::string> open;
    // Parsing starts behind the declaration, which would otherwise be taken for an element that is
    // never closed.
    size_t i = decl.size();
    int roots = 0;
    while (i < doc.size()) {
        size_t lt = doc.find('<', i);
        std::string text = doc.substr(i, lt == std::string::npos ? std::string::npos : lt - i);
        if (std::string f = checkText(text); !f.empty())
            return f;
        // The stack is empty both before the root opens and after it closes, so stray text is
        // caught at either end.
        if (open.empty() && text.find_first_not_of(" \n") != std::string::npos)
            return "text outside the root";
        if (lt == std::string::npos)
            break;
        // The first > ends the tag, even inside a quoted value. A raw > there cuts the value short
        // and is reported as an unterminated attribute, so the writer has to escape it.
        size_t gt = doc.find('>', lt);
        if (gt == std::string::npos)
            return "unterminated tag";
        std::string tag = doc.substr(lt + 1, gt - lt - 1);
        i = gt + 1;
        if (!tag.empty() && tag[0] == '/') {
            // End tags must match the innermost open element exactly; even a space before the > is
            // a mismatch.
            if (open.empty() || open.back() != tag.substr(1))
                return "mismatched end tag " + tag;
            open.pop_back();
            continue;
        }
        // The slash is stripped before the attributes are read, and such an element is not pushed,
        // as no end tag will follow.
        bool empty = !tag.empty() && tag.back() == '/';
        if (empty)
            tag.pop_back();
        // For a tag without attributes this is npos: the name is then the whole tag and the
        // attribute loop is skipped.
        size_t p = tag.find_first_of(" \n");
        std::string name = tag.substr(0, p);
        if (name.empty())
            return "element without a name";
        // The count rises only when nothing is open, so nested elements do not add to the roots.
        if (open.empty() && ++roots > 1)
            return "more than one root";
        if (names)
            names->push_back(name);
        // Attributes: name="value" separated by spaces.
        while (p != std::string::npos && p < tag.size()) {
            p = tag.find_first_not_of(" \n", p);
            if (p == std::string::npos)
                break;
            size_t eq = tag.find('=', p);
            // The bounds test comes before the index, so a tag ending in = is reported without
            // reading past it.
            if (eq == std::string::npos || eq + 1 >= tag.size() || tag[eq + 1] != '"')
                return "unquoted attribute in <" + name + ">";
            size_t close = tag.find('"', eq + 2);
            if (close == std::string::npos)
                return "unterminated attribute in <" + name + ">";
            if (std::string f = checkText(tag.substr(eq + 2, close - eq - 2)); !f.empty())
                return f;
            p = close + 1;
            if (p < tag.size() && tag[p] != ' ')
                return "attributes run together in <" + name + ">";
        }
        if (!empty)
            open.push_back(name);
    }
    if (!open.empty())
        return "unclosed element " + open.back();
    return roots == 1 ? "" : "no root";
}

int Count(const std::string& s, const std::string& what)
{
    int n = 0;
    // The search moves on by one character, so overlapping matches would count, though the tag
    // prefixes searched for here cannot overlap. Their trailing space keeps longer element names
    // out.
    for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1))
        ++n;
    return n;
}

}  // namespace

TEST(SkavraSvg, EveryEntityIsWrittenAsWellFormedSvg)
{
    CSkavra skv;
    skv.SetScaleDim(10);
    skv.LineTo(0, 0, 1000, 0);
    skv.Rectangle(0, 0, 1000, -300);
    skv.Solid(0, 0, 30, 5, 30, -5, 30, 0);
    skv.SetTextAlignHorz(CSkavraBase::ALIGN_CENTER);
    skv.TextOutA(500, 100, "포장 : 아스팔트 <&> \"T\" 'x'");
    skv.DimMoveTo(0, 0, 0);
    skv.DimLineToExtend(1000, 0, "W", "1,000");
    skv.SetDirection("LEFT");
    skv.DimMoveTo(0, -300, 0);
    skv.DimLineTo(300, 0, "300");

    std::vector<std::string> names;
    std::string svg = skv.GetSvg();
    ASSERT_EQ(CheckXml(svg, &names), "") << svg;
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names[0], "svg");
    EXPECT_EQ(names[1], "rect");  // the background
    EXPECT_NE(svg.find("fill=\"#ffffff\""), std::string::npos);

    // One element per entity: lines, the rectangle, solids, texts.
    EXPECT_EQ(Count(svg, "<line "), static_cast<int>(skv.CountEntities(CSkavraEntity::ETT_LINE)));
    // The rectangle is held as a polyline but written as a closed polygon, as are solids such as
    // arrow heads, so the two kinds are added up.
    EXPECT_EQ(Count(svg, "<polygon "), static_cast<int>(skv.CountEntities(CSkavraEntity::ETT_POLYLINE) +
                                                        skv.CountEntities(CSkavraEntity::ETT_SOLID)));
    EXPECT_EQ(Count(svg, "<text "), static_cast<int>(skv.CountEntities(CSkavraEntity::ETT_TEXT)));

    // Korean text and the font name in UTF-8, the specials escaped.
    const std::string pojang = "\xED\x8F\xAC\xEC\x9E\xA5";  // 포장
    // Both words are spelled as bytes, so the check does not depend on how the compiler encodes
    // Korean literals.
    const std::string gulim = "\xEA\xB5\xB4\xEB\xA6\xBC";   // 굴림
    EXPECT_NE(svg.find(">" + pojang + " : "), std::string::npos);
    EXPECT_NE(svg.find("&lt;&amp;&gt; &quot;T&quot; &apos;x&apos;</text>"), std::string::npos);
    // The text's own face first; where that is not installed, the face
    // whose advance widths the drawing measures its texts by.
    EXPECT_NE(svg.find("font-family=\"" + gulim + ", NanumGothic, sans-serif\""), std::string::npos);
    EXPECT_NE(svg.find("text-anchor=\"middle\""), std::string::npos);
    // The height chain's texts read upwards.
    EXPECT_NE(svg.find("transform=\"rotate(-90 "), std::string::npos);
    // A text under its line hangs from its point: its baseline is moved down
    // by an offset (0.8 of 25), which renderers without baseline keywords take.
    EXPECT_NE(svg.find("dy=\"20\" fill=\"#000000\">1,000</text>"), std::string::npos);
    EXPECT_EQ(svg.find("dominant-baseline"), std::string::npos);
}

TEST(SkavraSvg, PlacesThePictureWithYUp)
{
    CSkavra skv;
    skv.LineTo(0, 0, 100, 50);
    // The view runs from left -10, top 60 to right 110, bottom -10, which makes it 120 wide and 70
    // high.
    CDRect view(-10, 60, 110, -10);
    std::string svg = skv.GetSvg(FALSE, &view);
    ASSERT_EQ(CheckXml(svg), "");
    EXPECT_NE(svg.find("viewBox=\"0 0 120 70\""), std::string::npos);
    // The width is fixed at 1000 and the height follows the view: 1000 * 70 / 120 = 583.3, rounded
    // up.
    EXPECT_NE(svg.find("width=\"1000\" height=\"584\""), std::string::npos);
    // (0, 0) is 10 in from the left and 10 up from the bottom; y grows downwards in SVG.
    EXPECT_NE(svg.find("<line x1=\"10\" y1=\"60\" x2=\"110\" y2=\"10\""), std::string::npos);

    // Without a view the extent gets a margin of 5 % of its longer side.
    svg = skv.GetSvg();
    // The extent is 100 by 50, so the margin is 5 on each side. The point (0, 0) lands at x = 5
    // and y = 50 + 5 = 55.
    EXPECT_NE(svg.find("viewBox=\"0 0 110 60\""), std::string::npos);
    EXPECT_NE(svg.find("x1=\"5\" y1=\"55\""), std::string::npos);
}

TEST(SkavraSvg, BackgroundsAndColours)
{
    CSkavra skv;
    skv.SetLayer("DIM", 3);
    skv.LineTo(0, 0, 1, 0);
    // The first line takes its colour from the layer, this one brings its own. Colour 7 contrasts
    // with the background: black on white, white on black.
    skv.LineTo(0, 0, 1, 0, 7);
    std::string white = skv.GetSvg(FALSE);
    std::string black = skv.GetSvg(TRUE);
    EXPECT_NE(white.find("stroke=\"#00a000\""), std::string::npos);
    EXPECT_NE(white.find("stroke=\"#000000\""), std::string::npos);
    EXPECT_NE(black.find("fill=\"#000000\"/>"), std::string::npos);
    EXPECT_NE(black.find("stroke=\"#ffffff\""), std::string::npos);
}

TEST(SkavraSvg, WhatCannotBeDrawnIsLeftOut)
{
    CSkavra skv;
    EXPECT_EQ(CheckXml(skv.GetSvg()), "");  // an empty drawing is still a picture

    skv.LineTo(0, 0, 10, 10);
    skv.LineTo(NAN, 0, 5, 5);
    skv.LineTo(0, INFINITY, 5, 5);
    std::string text = "a";
    text += '\x01';
    text += '\t';
    skv.TextOutA(1, 1, text.c_str());
    skv.LineTo(0, 0, 1e300, 0);
    std::string svg = skv.GetSvg();
    EXPECT_EQ(CheckXml(svg), "") << svg;
    EXPECT_EQ(svg.find("nan"), std::string::npos);
    EXPECT_EQ(svg.find("inf"), std::string::npos);
    // The two lines with NAN or INFINITY are dropped; the first line and the very long but finite
    // one remain.
    EXPECT_EQ(Count(svg, "<line "), 2);
    EXPECT_NE(svg.find(">a?" "?</text>"), std::string::npos);
}

TEST(SkavraSvg, WritesAFile)
{
    CSkavra skv;
    skv.TextOutA(0, 0, "단면");
    std::string path = testing::TempDir() + "skavra_test.svg";
    ASSERT_TRUE(skv.WriteSvg(path.c_str()));
    // Binary mode keeps line ends untranslated, so the file can be compared with the string byte
    // for byte.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_EQ(ss.str(), skv.GetSvg());
    std::remove(path.c_str());

    EXPECT_FALSE(skv.WriteSvg((testing::TempDir() + "no/such/folder/x.svg").c_str()));
    EXPECT_FALSE(skv.WriteSvg(""));
    EXPECT_FALSE(skv.WriteSvg(nullptr));
}

TEST(SkavraSvg, ARealRendererTakesEveryKindOfDrawing)
{
    CSkavra skv;
    skv.SetScaleDim(10);
    skv.SetLayer("DIM", 3);
    skv.LineTo(0, 0, 1000, 0);
    skv.Rectangle(0, 0, 1000, -300);
    skv.Solid(0, 0, 30, 5, 30, -5, 30, 0);
    skv.SetTextAlignHorz(CSkavraBase::ALIGN_RIGHT);
    skv.TextOutA(500, 100, "포장 : 아스팔트 <&> \"T\" 'x' \x01");
    skv.DimMoveTo(0, 0, 0, "note");
    skv.DimLineToExtend(1000, 0, "W", "1,000");
    skv.DimLineToExtend(20, 0, "", "20");
    skv.SetDirection("LEFT");
    skv.DimMoveTo(0, -300, 0);
    skv.DimLineTo(300, 0, "300");
    skv.GiSiArrowExtend(500, -150, 100, -200, 3, "R = 50", "(T=20mm)");
    skv.LineTo(NAN, 0, 1, 1);
    skv.Rotate(CDPoint(0, 0), CDPoint(1, 1));

    CSkavraView view(0);
    view.LineTo(0, 0, 10, 10);
    view.ZoomAll();

    CSkavra empty;
    const struct {
        const char* name;
        std::string svg;
    } docs[] = {
        {"white", skv.GetSvg(FALSE)},
        {"black", skv.GetSvg(TRUE)},
        {"view", view.GetViewSvg()},
        {"empty", empty.GetSvg()},
    };
    // The checks inside do not abort the test, so one failing drawing still has its files removed
    // and the others are still tried.
    for (const auto& d : docs) {
        SCOPED_TRACE(d.name);
        const std::string path = testing::TempDir() + "skavra_render_" + d.name + ".svg";
        {
            // The inner block closes the stream, so the whole text is written out before the
            // renderer opens the file.
            std::ofstream out(path, std::ios::binary);
            out << d.svg;
        }
        EXPECT_TRUE(RendersAsSvg(path));
        std::remove(path.c_str());
        // The result of remove is ignored, so it does not matter if there is no picture of that
        // name.
        std::remove((testing::TempDir() + "skavra_render_" + d.name + ".png").c_str());
    }
}
