// Keeping the texts of a drawing off each other.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/drawing/Skavra.h"

namespace {

// A text's drawn box with its bounds, for a quick rejection.
struct Box {
    CDPoint c[4];
    double x0, x1, y0, y1;
    long nGroup;
};

Box BoxOf(const CSkavraEntity& e)
{
    Box b;
    e.GetTextBoxDrawn(b.c);
    b.x0 = b.x1 = b.c[0].x;
    b.y0 = b.y1 = b.c[0].y;
    for (const CDPoint& p : b.c) {
        b.x0 = std::min(b.x0, p.x), b.x1 = std::max(b.x1, p.x);
        b.y0 = std::min(b.y0, p.y), b.y1 = std::max(b.y1, p.y);
    }
    b.nGroup = e.m_nGroup;
    return b;
}

Box Moved(Box b, CDPoint d)
{
    for (CDPoint& p : b.c)
        p = p + d;
    b.x0 += d.x, b.x1 += d.x, b.y0 += d.y, b.y1 += d.y;
    return b;
}

bool IsText(const CSkavraEntity& e)
{
    return e.m_nKind == CSkavraEntity::ETT_TEXT && !e.m_pts.empty() && e.IsFinite();
}

CDPoint ReadingDirection(const CSkavraEntity& e)
{
    const double a = ToRadian(e.m_dAngle);
    return CDPoint(std::cos(a), std::sin(a));
}

// The way a text leaves the line it stands on, one unit long.
CDPoint AwayFromItsLine(const CSkavraEntity& e)
{
    const CDPoint along = ReadingDirection(e);
    if (e.m_nAlignVert == CSkavraEntity::VALIGN_TOP)
        return along.Rotate90() * -1.0;
    if (e.m_nAlignVert == CSkavraEntity::VALIGN_MIDDLE) {
        if (e.m_nAlignHorz == CSkavraBase::ALIGN_RIGHT)
            return along * -1.0;
        if (e.m_nAlignHorz == CSkavraBase::ALIGN_LEFT)
            return along;
    }
    return along.Rotate90();
}

// One way for the texts of a block to make room, for a distance of one.
struct Way {
    std::vector<CDPoint> steps;  // of each text of the block
    // A leader's lines: its leg's end and its shelf move by legEnd, the
    // shelf's end by shelfEnd.
    size_t nLeg = 0, nShelf = 0;
    bool bLeader = false;
    CDPoint legEnd, shelfStart, shelfEnd;
};

// The ways of the block [b0, b1) with the texts given, in the order tried
// at the same number of rows.
std::vector<Way> WaysOf(const std::vector<CSkavraEntity>& ents, size_t b0, size_t b1,
                        const std::vector<size_t>& texts)
{
    std::vector<size_t> lines;
    bool bLeader = false;
    for (size_t k = b0; k < b1; ++k) {
        const CSkavraEntity& e = ents[k];
        if (e.m_nRole == CSkavraEntity::ROLE_LEADER_TEXT)
            bLeader = true;
        if (e.m_nRole == CSkavraEntity::ROLE_LEADER_LINE && e.m_nKind == CSkavraEntity::ETT_LINE &&
            e.m_pts.size() == 2 && e.IsFinite())
            lines.push_back(k);
    }
    std::vector<Way> ways;
    if (!bLeader || lines.size() < 2) {
        Way w;
        for (size_t t : texts)
            w.steps.push_back(AwayFromItsLine(ents[t]));
        ways.push_back(w);
        return ways;
    }

    // A leader: its leg from the arrow's point, then its shelf.
    const CSkavraEntity& leg = ents[lines[0]];
    const CSkavraEntity& shelf = ents[lines[1]];
    const CSkavraEntity& text = ents[texts[0]];
    const bool bCentred = text.m_nAlignHorz == CSkavraBase::ALIGN_CENTER;
    CDPoint along = (shelf.m_pts[1] - shelf.m_pts[0]).Unit();
    if (along.GetLength() == 0)
        along = ReadingDirection(text) * (text.m_nAlignHorz == CSkavraBase::ALIGN_RIGHT ? -1.0 : 1.0);

    // Along the shoulder: the texts go on, the shelf's end with them (twice
    // as far under texts centred over the shelf, which then stay centred).
    Way slide;
    slide.bLeader = true;
    slide.nLeg = lines[0];
    slide.nShelf = lines[1];
    slide.steps.assign(texts.size(), along);
    slide.shelfEnd = along * (bCentred ? 2.0 : 1.0);
    ways.push_back(slide);

    // Away from the arrow: the leg grows in its own direction until the
    // shelf stands one row farther off, texts and shelf going with its end.
    // A leg of no length, or one lying nearly along the shelf, has none.
    const CDPoint legDir = (leg.m_pts[1] - leg.m_pts[0]).Unit();
    const double c = std::fabs(legDir.x * -along.y + legDir.y * along.x);
    if (legDir.GetLength() > 0 && c > 0.1) {
        Way rise;
        rise.bLeader = true;
        rise.nLeg = lines[0];
        rise.nShelf = lines[1];
        const CDPoint d = legDir / c;
        rise.steps.assign(texts.size(), d);
        rise.legEnd = d;
        rise.shelfStart = d;
        rise.shelfEnd = d;
        ways.push_back(rise);
    }
    return ways;
}

}  // namespace

void CSkavraBase::KeepTextsClear(INT_PTR nFirst)
{
    const size_t n = m_entities.size();
    size_t i = nFirst < 0 ? 0 : static_cast<size_t>(nFirst);
    if (i >= n)
        return;

    // The boxes of the texts before; each block's join once it stands.
    std::vector<Box> room;
    for (size_t k = 0; k < i; ++k) {
        if (IsText(m_entities[k]))
            room.push_back(BoxOf(m_entities[k]));
    }

    while (i < n) {
        // A block: the entities of one group, or one entity of none.
        const long nGroup = m_entities[i].m_nGroup;
        size_t end = i + 1;
        while (nGroup != 0 && end < n && m_entities[end].m_nGroup == nGroup)
            ++end;
        std::vector<size_t> texts;
        std::vector<Box> own;
        double h = 0;
        for (size_t k = i; k < end; ++k) {
            if (IsText(m_entities[k])) {
                texts.push_back(k);
                own.push_back(BoxOf(m_entities[k]));
                h = std::max(h, m_entities[k].m_dHeight);
            }
        }
        // Free when no text of the block, each moved by its offset, meets a
        // text before it.
        auto isFree = [&](const std::vector<CDPoint>& offsets) {
            for (size_t t = 0; t < own.size(); ++t) {
                const Box b = Moved(own[t], offsets[t]);
                for (const Box& o : room) {
                    if (nGroup != 0 && o.nGroup == nGroup)
                        continue;
                    if (b.x1 <= o.x0 || o.x1 <= b.x0 || b.y1 <= o.y0 || o.y1 <= b.y0)
                        continue;
                    if (CSkavraEntity::BoxesMeet(b.c, o.c))
                        return false;
                }
            }
            return true;
        };
        const double row = h + kTextGapPaper * m_dScaleDim;
        if (!texts.empty() && std::isfinite(row) && row > 0 && !isFree(std::vector<CDPoint>(texts.size()))) {
            const std::vector<Way> ways = WaysOf(m_entities, i, end, texts);
            // Moves that would carry a point beyond the finite numbers are
            // not made.
            auto lands = [&](const CDPoint& p, const CDPoint& d) {
                const CDPoint q = p + d;
                return std::isfinite(q.x) && std::isfinite(q.y);
            };
            auto landsAll = [&](const Way& w, double dist) {
                for (size_t t = 0; t < texts.size(); ++t) {
                    if (!lands(m_entities[texts[t]].m_pts[0], w.steps[t] * dist))
                        return false;
                }
                if (!w.bLeader)
                    return true;
                const CSkavraEntity &leg = m_entities[w.nLeg], &shelf = m_entities[w.nShelf];
                return lands(leg.m_pts[1], w.legEnd * dist) && lands(shelf.m_pts[0], w.shelfStart * dist) &&
                       lands(shelf.m_pts[1], w.shelfEnd * dist);
            };
            std::vector<CDPoint> offsets(texts.size());
            bool bDone = false;
            for (int k = 1; k <= kMaxTextRows && !bDone; ++k) {
                for (const Way& w : ways) {
                    const double dist = k * row;
                    for (size_t t = 0; t < texts.size(); ++t)
                        offsets[t] = w.steps[t] * dist;
                    if (!landsAll(w, dist) || !isFree(offsets))
                        continue;
                    for (size_t t = 0; t < texts.size(); ++t)
                        m_entities[texts[t]].m_pts[0] = m_entities[texts[t]].m_pts[0] + offsets[t];
                    if (w.bLeader) {
                        CSkavraEntity& leg = m_entities[w.nLeg];
                        CSkavraEntity& shelf = m_entities[w.nShelf];
                        leg.m_pts[1] = leg.m_pts[1] + w.legEnd * dist;
                        shelf.m_pts[0] = shelf.m_pts[0] + w.shelfStart * dist;
                        shelf.m_pts[1] = shelf.m_pts[1] + w.shelfEnd * dist;
                    }
                    bDone = true;
                    break;
                }
            }
        }
        for (size_t t : texts)
            room.push_back(BoxOf(m_entities[t]));
        i = end;
    }
}
