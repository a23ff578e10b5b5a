// A drawing as an SVG document, so that it can be looked at in a browser.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/drawing/Skavra.h"

namespace {

// Longer side of the picture in pixels.
const double kPictureSize = 1000;

// Coordinates and sizes as SVG text with at most three decimals and no trailing zeros: 12.5 gives
// "12.5", 3 gives "3", 0.0004 gives "0".
std::string Number(double d)
{
    char buf[64];
    // With %.3f a value such as 1e300 needs over 300 characters and would be cut off in buf; below
    // 1e15 there are at most 15 integer digits, which fit. From there on %.15g keeps the text
    // short by going over to an exponent.
    if (std::fabs(d) >= 1e15) {
        std::snprintf(buf, sizeof buf, "%.15g", d);
        return buf;
    }
    std::snprintf(buf, sizeof buf, "%.3f", d);
    std::string s(buf);
    size_t dot = s.find('.');
    if (dot != std::string::npos) {
        // The search cannot run past the dot, so zeros of the integer part stay: "100.000" finds
        // the dot itself and becomes "100", "12.500" finds the 5 and becomes "12.5".
        size_t last = s.find_last_not_of('0');
        s.erase(last == dot ? dot : last + 1);
    }
    // Small negative values end up here: -0.0004 prints as "-0.000" and is trimmed to "-0".
    if (s == "-0")
        s = "0";
    return s;
}

// CP949 text as UTF-8 with the XML specials escaped; control characters,
// which XML does not allow, become '?'.
std::string XmlText(const CString& text)
{
    std::string utf8 = Cp949ToUtf8(text);
    std::string out;
    out.reserve(utf8.size());
    // Going byte by byte works because every byte of a multi-byte UTF-8 character is 0x80 or above
    // and so matches none of the cases. The conversion has to come first for that.
    for (char c : utf8) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            // Without the cast, bytes from 0x80 on would be negative where char is signed and each
            // turn into '?'. Tabs and line breaks are replaced too.
            out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? '?' : c;
            break;
        }
    }
    return out;
}

// Most numbers have a bright shade for black and a darker one for white, so that they stand out on
// either; 0 and 7 are the plain foreground, the opposite of the background. Numbers not listed,
// negative ones included, come out grey.
std::string Colour(long nColor, BOOL bBlackBackground)
{
    switch (nColor) {
    case 1:
        return "#e00000";
    case 2:
        return bBlackBackground ? "#ffff00" : "#b09000";
    case 3:
        return bBlackBackground ? "#00ff00" : "#00a000";
    case 4:
        return bBlackBackground ? "#00ffff" : "#008b8b";
    case 5:
        return bBlackBackground ? "#4080ff" : "#0000e0";
    case 6:
        return bBlackBackground ? "#ff00ff" : "#c000c0";
    case 8:
        return "#808080";
    case 9:
        return "#c0c0c0";
    case 0:
    case 7:
        return bBlackBackground ? "#ffffff" : "#000000";
    default:
        return "#606060";
    }
}

}  // namespace

// Settles the part of the drawing to show first, since the picture's size and the X and Y
// conversions all depend on r, then writes the entities in their stored order, later ones painting
// over earlier ones. Without pViewRect the drawing's extent is shown.
std::string CSkavraBase::GetSvg(BOOL bBlackBackground, const CDRect* pViewRect) const
{
    CDRect r(0, 1, 1, 0);
    if (pViewRect != nullptr) {
        // The corners may come in any order; afterwards left <= right and bottom <= top, as the
        // widths below expect. A given rectangle gets no margin.
        r = CDRect(std::min(pViewRect->left, pViewRect->right), std::max(pViewRect->top, pViewRect->bottom),
                   std::max(pViewRect->left, pViewRect->right), std::min(pViewRect->top, pViewRect->bottom));
    } else if (GetExtent(r)) {
        // 5 % of the longer side goes on every side: an extent of 200 x 100 gives m = 10 and a
        // picture of 220 x 120. A single point has no size, so it gets a margin of 1.
        double m = 0.05 * std::max(r.right - r.left, r.top - r.bottom);
        if (m == 0)
            m = 1;
        r = CDRect(r.left - m, r.top + m, r.right + m, r.bottom - m);
    }
    double W = r.right - r.left;
    double H = r.top - r.bottom;
    // Catches a view without area and sides that overflow. r is replaced together with W and H
    // because X and Y measure from its corner.
    if (!std::isfinite(W) || !std::isfinite(H) || W <= 0 || H <= 0) {
        r = CDRect(0, 1, 1, 0);
        W = H = 1;
    }
    // Pixels: the longer side gets kPictureSize, the other its share.
    double pxW = W >= H ? kPictureSize : std::ceil(kPictureSize * W / H);
    // For W = 200 and H = 50 the picture is 1000 x 250 pixels. Rounding up keeps a very flat
    // drawing at least one pixel high.
    double pxH = W >= H ? std::ceil(kPictureSize * H / W) : kPictureSize;

    auto X = [&](const CDPoint& p) { return Number(p.x - r.left); };
    // SVG's y grows downwards, the drawing's upwards, so y is measured from the top edge: with
    // r.top = 10, a point at y = 7 lands at 3.
    auto Y = [&](const CDPoint& p) { return Number(r.top - p.y); };
    auto points = [&](const std::vector<CDPoint>& pts) {
        std::string s;
        for (const CDPoint& p : pts) {
            if (!s.empty())
                s += ' ';
            s += X(p) + ',' + Y(p);
        }
        return s;
    };

    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + Number(pxW) +
           "\" height=\"" + Number(pxH) + "\" viewBox=\"0 0 " + Number(W) + ' ' + Number(H) + "\">\n";
    // The background must come before the entities, or it would cover them.
    svg += std::string("<rect x=\"0\" y=\"0\" width=\"") + Number(W) + "\" height=\"" + Number(H) + "\" fill=\"" +
           (bBlackBackground ? "#000000" : "#ffffff") + "\"/>\n";
    for (const CSkavraEntity& e : m_entities) {
        // Infinite or NaN coordinates have no SVG spelling, and the text case reads m_pts[0]
        // without a check of its own.
        if (!e.IsFinite() || e.m_pts.empty())
            continue;
        std::string colour = Colour(e.m_nColor, bBlackBackground);
        switch (e.m_nKind) {
        case CSkavraEntity::ETT_LINE:
            if (e.m_pts.size() < 2)
                break;
            // The viewBox scales everything with the drawing's size; non-scaling-stroke keeps
            // lines one pixel wide regardless.
            svg += "<line x1=\"" + X(e.m_pts[0]) + "\" y1=\"" + Y(e.m_pts[0]) + "\" x2=\"" + X(e.m_pts[1]) +
                   "\" y2=\"" + Y(e.m_pts[1]) + "\" stroke=\"" + colour +
                   "\" stroke-width=\"1\" vector-effect=\"non-scaling-stroke\"/>\n";
            break;
        case CSkavraEntity::ETT_POLYLINE:
            // A polygon element joins its last point to the first by itself, so closed polylines
            // need no repeated point.
            svg += std::string(e.m_bClosed ? "<polygon" : "<polyline") + " points=\"" + points(e.m_pts) +
                   "\" fill=\"none\" stroke=\"" + colour +
                   "\" stroke-width=\"1\" vector-effect=\"non-scaling-stroke\"/>\n";
            break;
        case CSkavraEntity::ETT_SOLID:
            // The outline in the fill's colour keeps a solid visible even when it has next to no
            // area.
            svg += "<polygon points=\"" + points(e.m_pts) + "\" fill=\"" + colour + "\" stroke=\"" + colour +
                   "\" stroke-width=\"1\" vector-effect=\"non-scaling-stroke\"/>\n";
            break;
        case CSkavraEntity::ETT_TEXT: {
            const CDPoint& p = e.m_pts[0];
            const char* anchor = e.m_nAlignHorz == ALIGN_CENTER ? "middle"
                                 : e.m_nAlignHorz == ALIGN_RIGHT ? "end"
                                                                 : "start";
            // The height is in drawing units and is scaled by the viewBox like the coordinates.
            // The font name comes from the drawing, hence the escaping inside the attribute.
            svg += "<text x=\"" + X(p) + "\" y=\"" + Y(p) + "\" font-size=\"" + Number(e.m_dHeight) +
                   "\" font-family=\"" + XmlText(e.m_sFont) + ", NanumGothic, sans-serif\" text-anchor=\"" + anchor + "\"";
            // Texts hung from their top or centred on their point are moved
            // down to their baseline by a share of their height (a face's
            // capitals take about 0.7 of it): an offset every renderer
            // takes, where baseline keywords are not.
            if (e.m_nAlignVert == CSkavraEntity::VALIGN_TOP)
                svg += " dy=\"" + Number(0.8 * e.m_dHeight) + "\"";
            else if (e.m_nAlignVert == CSkavraEntity::VALIGN_MIDDLE)
                svg += " dy=\"" + Number(0.35 * e.m_dHeight) + "\"";
            // The angle is in degrees and counter-clockwise, while SVG turns clockwise for
            // positive values, hence the minus. Turning about the text's own point leaves that
            // point in place, and dy acts in the turned frame, across the text.
            if (e.m_dAngle != 0)
                svg += " transform=\"rotate(" + Number(-e.m_dAngle) + ' ' + X(p) + ' ' + Y(p) + ")\"";
            svg += " fill=\"" + colour + "\">" + XmlText(e.m_sText) + "</text>\n";
            break;
        }
        default:
            break;
        }
    }
    svg += "</svg>\n";
    return svg;
}

BOOL CSkavraBase::WriteSvg(LPCTSTR lpszPath, BOOL bBlackBackground, const CDRect* pViewRect) const
{
    if (lpszPath == nullptr || *lpszPath == '\0')
        return FALSE;
    std::string svg = GetSvg(bBlackBackground, pViewRect);
    // Binary mode keeps line ends from being translated, so the file holds exactly the bytes of
    // svg.
    std::FILE* f = std::fopen(lpszPath, "wb");
    if (f == nullptr)
        return FALSE;
    BOOL bOk = std::fwrite(svg.data(), 1, svg.size(), f) == svg.size();
    // Buffered bytes may reach the disk only on closing, so a failure here, as on a full disk,
    // also means the file was not written.
    if (std::fclose(f) != 0)
        bOk = FALSE;
    return bOk;
}
