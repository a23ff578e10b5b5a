/*
 * Checks the girder catalogue through its public lists, its resets and its archive bytes. A new
 * CBeamDB starts with four filled lists and an empty fifth, so most tests change one catalogue and
 * compare it with a fresh one or with the values written here. Beam, Name and ExpectSameList reach
 * into the pointer lists, and ArchiveOrder gives the order in which storing and loading walk them.
 * The archive tests build the expected or damaged bytes by hand and also check what a failed load
 * leaves behind.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

#include "catalogue/BeamDB.h"
#include "support/Bytes.h"

namespace {

// The lists hold plain pointers, so a member-wise copy would have two catalogues pointing at the
// same girders.
static_assert(!std::is_copy_constructible_v<CBeamDB>);
static_assert(!std::is_copy_assignable_v<CBeamDB>);

// The cast is unchecked: the list must hold CBeamData objects and i must be a valid index.
CBeamData& Beam(CObArray& list, INT_PTR i) { return *static_cast<CBeamData*>(list[i]); }

std::string Name(const CBeamData& g) { return std::string(g.m_sName.GetString()); }

// The five lists in archive order.
std::vector<CObArray*> ArchiveOrder(CBeamDB& db)
{
    // This order differs from the one the resets are listed in. The PSC rail list comes last
    // because version 0 archives end before it.
    return {&db.m_arrBeamPscRoad, &db.m_arrBeamIpcRail, &db.m_arrBeamIpcRoad, &db.m_arrBeamPf, &db.m_arrBeamPscRail};
}

// Same girders, texts and flag included.
void ExpectSameList(CObArray& a, CObArray& b)
{
    // A failed ASSERT leaves this helper only, and the calling test runs on. It keeps the loop
    // from indexing past the end of the shorter list.
    ASSERT_EQ(a.GetSize(), b.GetSize());
    for (INT_PTR i = 0; i < a.GetSize(); ++i) {
        EXPECT_TRUE(Beam(a, i) == Beam(b, i)) << i;
        // The texts get checks of their own, so a difference in them shows up whatever operator==
        // covers.
        EXPECT_EQ(Name(Beam(a, i)), Name(Beam(b, i))) << i;
        EXPECT_EQ(std::string(Beam(a, i).m_sNote.GetString()), std::string(Beam(b, i).m_sNote.GetString()));
    }
}

}  // namespace

// Walks every built-in girder and holds its name against its numbers, so an entry typed into the
// wrong row of the tables shows up without listing them all.
TEST(BeamDB, NewCatalogueHoldsTheBuiltInGirders)
{
    CBeamDB db;
    EXPECT_EQ(db.m_arrBeamPscRoad.GetSize(), 3);
    EXPECT_EQ(db.m_arrBeamPscRail.GetSize(), 2);
    EXPECT_EQ(db.m_arrBeamIpcRoad.GetSize(), 17);
    EXPECT_EQ(db.m_arrBeamIpcRail.GetSize(), 12);
    EXPECT_EQ(db.m_arrBeamPf.GetSize(), 0);

    struct List {
        CObArray* list;
        long type;
        const char* prefix;
    };
    // Each prefix ends right before the span, so the number can be read from the first character
    // behind it. PSC names have blanks around the equals sign and IPC names have none.
    const List lists[] = {{&db.m_arrBeamPscRoad, 0, "도로교 PSC L = "},
                          {&db.m_arrBeamPscRail, 0, "철도교 PSC L = "},
                          {&db.m_arrBeamIpcRoad, 1, "도로교 IPC L="},
                          {&db.m_arrBeamIpcRail, 1, "철도교 IPC L="}};
    for (const List& l : lists) {
        for (INT_PTR i = 0; i < l.list->GetSize(); ++i) {
            const CBeamData& g = Beam(*l.list, i);
            const std::string name = Name(g);
            SCOPED_TRACE(name);
            // Must hold before the name is read further, because the prefix length is used as an
            // offset into it.
            ASSERT_EQ(name.compare(0, std::strlen(l.prefix), l.prefix), 0);
            EXPECT_EQ(g.m_sNote, g.m_sName);
            EXPECT_EQ(g.m_bFlag, 0);
            for (const CBeamSection* s : {g.m_pSectionDanbu, g.m_pSectionMid}) {
                EXPECT_EQ(s->m_nType, l.type);
                for (double d : {s->m_dD11, s->m_dD12, s->m_dD13, s->m_dD14, s->m_dD15, s->m_dD16})
                    EXPECT_EQ(d, 0);
            }
            EXPECT_TRUE(g.IsValidBeam());

            // The name gives the span (girder length + 100) and, for IPC
            // girders, the height that both sections add up to.
            const char* rest = name.c_str() + std::strlen(l.prefix);
            int span = 0;
            double height = 0;
            ASSERT_EQ(std::sscanf(rest, "%d", &span), 1);
            // The girder at index 6 of the IPC rail list is named 30M but is 35 m long, so it is
            // expected at 35 * 1000 - 100 = 34900.
            const bool bAnomaly = l.list == &db.m_arrBeamIpcRail && i == 6;
            EXPECT_EQ(g.m_dLenBeam, (bAnomaly ? 35 : span) * 1000.0 - 100);
            if (l.type == 1) {
                ASSERT_EQ(std::sscanf(std::strstr(rest, "H=") + 2, "%lf", &height), 1);
                // For H=1.2M the mid section's H1 to H6 give 200 + 150 + 550 + 50 + 100 + 150 =
                // 1200. The tolerant comparison absorbs the rounding in height * 1000.
                EXPECT_DOUBLE_EQ(g.m_pSectionMid->GetHeightBeam(), height * 1000);
            }
            // PSC names carry no height, so for them this is the only height check. The 25 m road
            // girder has 200 + 200 + 1100 + 90 + 160 = 1750 in the middle and 1582 + 8 + 160 =
            // 1750 at danbu.
            EXPECT_DOUBLE_EQ(g.m_pSectionDanbu->GetHeightBeam(), g.m_pSectionMid->GetHeightBeam());
        }
    }
    // Names are code-page-949 bytes.
    EXPECT_EQ(Name(Beam(db.m_arrBeamPscRoad, 0)), "\xB5\xB5\xB7\xCE\xB1\xB3 PSC L = 25m");
}

// Compares chosen girders number by number, the last one of each built-in list among them, so that
// a shifted or missing row is noticed.
TEST(BeamDB, TableSpotChecks)
{
    CBeamDB db;
    struct Row {
        CObArray* list;
        INT_PTR index;
        const char* name;
        double mid[10], danbu[10];  // U1 U2 U3 L1 H1 .. H6
        double tail[11];            // vector entries 20 .. 30
        double psc1, psc2;
        std::vector<double> spacings;
    };
    // The spacings leave out the last one, which equals the first: 6450 + 6000 + 6000 = 18450
    // leaves 6450 of a length of 24900. A new row can be checked the same way.
    const Row rows[] = {
        {&db.m_arrBeamPscRoad, 0, "도로교 PSC L = 25m", {220, 0, 200, 200, 200, 200, 1100, 0, 90, 160},
         {20, 0, 600, 0, 0, 0, 1582, 0, 8, 160}, {24900, 600, 3400, 600, 3400, 300, 200, 400, 400, 50, 50},
         16.077, 40.193, {12450}},
        {&db.m_arrBeamPscRoad, 2, "도로교 PSC L = 35m", {270, 0, 220, 250, 250, 240, 1400, 0, 110, 200},
         {20, 0, 720, 0, 0, 0, 1992, 0, 8, 200}, {34900, 700, 3500, 700, 3500, 300, 250, 450, 450, 50, 50},
         31.445, 81.42, {17450}},
        {&db.m_arrBeamPscRail, 1, "철도교 PSC L = 25m", {400, 0, 200, 240, 320, 240, 1520, 0, 90, 180},
         {160, 0, 680, 0, 0, 0, 2134, 0, 36, 180}, {24900, 1800, 4260, 1800, 4260, 300, 240, 450, 450, 50, 50},
         29.028, 0, {6450, 6000, 6000}},
        {&db.m_arrBeamIpcRoad, 3, "도로교 IPC L=30M, H=1.2M", {450, 50, 200, 350, 200, 150, 550, 50, 100, 150},
         {150, 0, 900, 0, 0, 0, 1017, 0, 33, 150}, {29900, 600, 4000, 600, 4000, 300, 200, 400, 400, 50, 50},
         0, 53.43, {14950}},
        {&db.m_arrBeamIpcRoad, 16, "도로교 IPC L=45M, H=2.5M", {450, 50, 200, 350, 200, 150, 1850, 50, 100, 150},
         {150, 0, 900, 0, 0, 0, 2317, 0, 33, 150}, {44900, 600, 3400, 600, 3400, 300, 230, 400, 400, 50, 50},
         0, 0, {9950, 12500, 12500}},
        {&db.m_arrBeamIpcRail, 0, "철도교 IPC L=25M, H=1.8M", {350, 50, 200, 350, 200, 200, 1100, 50, 100, 150},
         {50, 0, 900, 0, 0, 0, 1636, 0, 14, 150}, {24900, 600, 3400, 600, 3400, 300, 200, 50, 50, 0, 0},
         0, 0, {6450, 6000, 6000}},
        // The seventh IPC rail girder: a 30 m name with a 35 m length and spacings.
        {&db.m_arrBeamIpcRail, 6, "철도교 IPC L=30M, H=2.0M", {350, 50, 200, 350, 200, 200, 1300, 50, 100, 150},
         {50, 0, 900, 0, 0, 0, 1836, 0, 14, 150}, {34900, 600, 4000, 600, 4000, 300, 200, 50, 50, 0, 0},
         0, 0, {6950, 7000, 7000, 7000}},
        {&db.m_arrBeamIpcRail, 11, "철도교 IPC L=40M, H=2.6M", {350, 50, 200, 350, 200, 200, 1900, 50, 100, 150},
         {50, 0, 900, 0, 0, 0, 2436, 0, 14, 150}, {39900, 600, 4000, 600, 4000, 300, 200, 50, 50, 0, 0},
         0, 0, {7950, 8000, 8000, 8000}},
    };
    for (const Row& r : rows) {
        const CBeamData& g = Beam(*r.list, r.index);
        SCOPED_TRACE(r.name);
        EXPECT_EQ(Name(g), r.name);
        // Both arrays must name the mid section first, as they are paired by index.
        const CBeamSection* secs[] = {g.m_pSectionMid, g.m_pSectionDanbu};
        const double* dims[] = {r.mid, r.danbu};
        for (int k = 0; k < 2; ++k) {
            const CBeamSection& s = *secs[k];
            const double got[] = {s.m_dU1, s.m_dU2, s.m_dU3, s.m_dL1, s.m_dH1, s.m_dH2, s.m_dH3, s.m_dH4, s.m_dH5, s.m_dH6};
            for (int j = 0; j < 10; ++j)
                EXPECT_EQ(got[j], dims[k][j]) << "section " << k << " dim " << j;
        }
        const double tail[] = {g.m_dLenBeam,          g.m_dLenDanbuStt,        g.m_dLenTransitionStt,
                               g.m_dLenDanbuEnd,      g.m_dLenTransitionEnd,   g.m_dWidthCrossBeam,
                               g.m_dLenHunchCrossBeam, g.m_dLenGirderToShoeStt, g.m_dLenGirderToShoeEnd,
                               g.m_dBeamValue1,       g.m_dBeamValue2};
        for (int j = 0; j < 11; ++j)
            EXPECT_EQ(tail[j], r.tail[j]) << "entry " << 20 + j;
        // These two values are not among the 31 entries of the dimension vector, so they need
        // their own check.
        EXPECT_EQ(g.m_dValuePsc1, r.psc1);
        EXPECT_EQ(g.m_dValuePsc2, r.psc2);
        // The loop below reads r.spacings up to the girder's own count, so a larger count would
        // run past the vector.
        ASSERT_EQ(g.m_nQtyCrossBeam, static_cast<int>(r.spacings.size()));
        // Slots beyond the count are 0 in a built-in girder, because SetBeamDB leaves them as they
        // were in the new object.
        for (int j = 0; j < 5; ++j)
            EXPECT_EQ(g.m_dDisCrossBeam[j], j < g.m_nQtyCrossBeam ? r.spacings[j] : 0.0) << j;
        EXPECT_EQ(g.m_arrPoint.GetSize(), 0);
    }
}

// Fixes which vector entry lands in which member, and what happens with fewer, more or no spacings
// than the five slots.
TEST(BeamDB, SetBeamDBSpreadsTheVector)
{
    CBeamDB db;
    double dim[CBeamDB::nQtyDim];
    // Every entry gets a different value, so two swapped members cannot pass.
    for (int i = 0; i < CBeamDB::nQtyDim; ++i)
        dim[i] = 1000 + i;
    CBeamData g;
    // The -1 marks the slots that SetBeamDB does not write.
    for (double& d : g.m_dDisCrossBeam)
        d = -1;
    CDoubleArray two;
    two.Add(11);
    two.Add(12);
    db.SetBeamDB(2, &g, dim, two);
    const CBeamSection& m = *g.m_pSectionMid;
    const CBeamSection& s = *g.m_pSectionDanbu;
    EXPECT_EQ(m.m_nType, 2);
    EXPECT_EQ(s.m_nType, 2);
    // Entries 0 to 9 are the mid section, 10 to 19 the danbu section and 20 to 30 the girder
    // itself. The array must stay as long as nQtyDim, since the loop below indexes it up to there.
    const double got[] = {m.m_dU1, m.m_dU2, m.m_dU3, m.m_dL1, m.m_dH1, m.m_dH2, m.m_dH3, m.m_dH4, m.m_dH5, m.m_dH6,
                          s.m_dU1, s.m_dU2, s.m_dU3, s.m_dL1, s.m_dH1, s.m_dH2, s.m_dH3, s.m_dH4, s.m_dH5, s.m_dH6,
                          g.m_dLenBeam, g.m_dLenDanbuStt, g.m_dLenTransitionStt, g.m_dLenDanbuEnd,
                          g.m_dLenTransitionEnd, g.m_dWidthCrossBeam, g.m_dLenHunchCrossBeam,
                          g.m_dLenGirderToShoeStt, g.m_dLenGirderToShoeEnd, g.m_dBeamValue1, g.m_dBeamValue2};
    for (int i = 0; i < CBeamDB::nQtyDim; ++i)
        EXPECT_EQ(got[i], dim[i]) << i;
    EXPECT_EQ(g.m_nQtyCrossBeam, 2);
    EXPECT_EQ(g.m_dDisCrossBeam[1], 12);
    EXPECT_EQ(g.m_dDisCrossBeam[2], -1);  // beyond the count: kept
    EXPECT_EQ(g.m_dDisCrossBeam[4], -1);

    // Seven spacings meet five slots: 100 to 104 are taken, 105 and 106 are dropped, and the count
    // is held at 5.
    CDoubleArray seven;
    for (int i = 0; i < 7; ++i)
        seven.Add(100 + i);
    db.SetBeamDB(1, &g, dim, seven);
    EXPECT_EQ(g.m_nQtyCrossBeam, 5);
    EXPECT_EQ(g.m_dDisCrossBeam[0], 100);
    EXPECT_EQ(g.m_dDisCrossBeam[4], 104);
    EXPECT_EQ(seven.GetSize(), 7);  // the caller's array is a copy's source only

    // An empty array only sets the count to 0. The old 100 stays in slot 0, so the count alone
    // tells which slots mean something.
    db.SetBeamDB(1, &g, dim, CDoubleArray());
    EXPECT_EQ(g.m_nQtyCrossBeam, 0);
    EXPECT_EQ(g.m_dDisCrossBeam[0], 100);
}

// Each reset must bring back its own built-in list and leave the edits in the others alone.
TEST(BeamDB, ResetsReplaceTheirListOnly)
{
    CBeamDB db, fresh;
    struct Reset {
        void (*init)(CBeamDB&);
        // A pointer to member lets one table entry pick the same list from both db and fresh.
        CObArray CBeamDB::*list;
    };
    const Reset resets[] = {{[](CBeamDB& d) { d.InitBeamDB_PSC_Road(); }, &CBeamDB::m_arrBeamPscRoad},
                            {[](CBeamDB& d) { d.InitBeamDB_PSC_Rail(); }, &CBeamDB::m_arrBeamPscRail},
                            {[](CBeamDB& d) { d.InitBeamDB_IPC_Road(); }, &CBeamDB::m_arrBeamIpcRoad},
                            {[](CBeamDB& d) { d.InitBeamDB_IPC_Rail(); }, &CBeamDB::m_arrBeamIpcRail}};
    // Change every list: an edited girder, an added one, one imported into the fifth.
    for (const Reset& r : resets) {
        CObArray& list = db.*r.list;
        Beam(list, 0).m_dLenBeam = 1;
        Beam(list, 0).m_sName = "edited";
        list.Add(new CBeamData);
    }
    db.m_arrBeamPf.Add(new CBeamData);
    Beam(db.m_arrBeamPf, 0).m_sName = "imported";

    // After step k the lists 0 to k equal the fresh ones and the later ones still hold their
    // edits. At k = 1 both PSC lists are restored while both IPC lists are still one girder
    // longer.
    for (size_t k = 0; k < std::size(resets); ++k) {
        resets[k].init(db);
        resets[k].init(db);  // twice is the same as once
        for (size_t j = 0; j < std::size(resets); ++j) {
            CObArray& list = db.*resets[j].list;
            if (j <= k) {
                ExpectSameList(list, fresh.*resets[j].list);
            } else {
                EXPECT_EQ(list.GetSize(), (fresh.*resets[j].list).GetSize() + 1);
                EXPECT_EQ(Name(Beam(list, 0)), "edited");
            }
        }
    }
    // There are no built-in girders for this list, so its reset leaves the imported one in place.
    db.InitBeamDB_PF();
    ASSERT_EQ(db.m_arrBeamPf.GetSize(), 1);
    EXPECT_EQ(Name(Beam(db.m_arrBeamPf, 0)), "imported");
}

TEST(BeamDB, ArchiveListOrder)
{
    CBeamDB db;
    // Distinct counts show the order of the lists: PscRoad 1, IpcRail 2, IpcRoad 3, Pf 4, PscRail 5.
    std::vector<CObArray*> order = ArchiveOrder(db);
    for (size_t i = 0; i < order.size(); ++i) {
        // Emptying first makes sure that no built-in girder survives, so every stored block equals
        // that of a plain girder.
        MakeObjArray<CBeamData>(0, *order[i]);
        MakeObjArray<CBeamData>(static_cast<long>(i + 1), *order[i]);
    }
    CBeamData plain;
    const Bytes block = StoreObject(plain);
    ASSERT_EQ(block.size(), 434u);

    // The expected bytes are the version, then for each list its count and its girders: 4 + 5 * 4
    // + 15 * 434 = 6534 bytes.
    ByteBuilder want;
    want.i32(1);
    for (int count = 1; count <= 5; ++count) {
        want.i32(count);
        for (int i = 0; i < count; ++i)
            want.raw(block);
    }
    EXPECT_EQ(StoreObject(db), want.bytes());
}

// Loading must replace whatever the target held, and an archive of version 0 must still load.
TEST(BeamDB, ArchiveRoundTripAndVersions)
{
    CBeamDB db;
    db.m_arrBeamPf.Add(new CBeamData);
    Beam(db.m_arrBeamPf, 0).m_sName = "imported";
    // The point makes this girder's block longer than a plain one, so the lists behind it only
    // load if its points are read in full.
    Beam(db.m_arrBeamPf, 0).m_arrPoint.Add(CDPoint(1, 2));
    const Bytes stored = StoreObject(db);

    CBeamDB back;
    // With one list too short and one too long, the load has to grow the first and shrink the
    // second.
    MakeObjArray<CBeamData>(1, back.m_arrBeamPscRoad);  // fewer than stored
    MakeObjArray<CBeamData>(20, back.m_arrBeamIpcRail); // more than stored
    Beam(back.m_arrBeamIpcRoad, 5).m_sName = "edited";
    EXPECT_EQ(LoadObject(back, stored), 0u);
    std::vector<CObArray*> a = ArchiveOrder(db), b = ArchiveOrder(back);
    for (size_t i = 0; i < a.size(); ++i)
        ExpectSameList(*a[i], *b[i]);
    EXPECT_EQ(StoreObject(back), stored);

    // Version 0: four lists, the PSC rail list keeps its girders.
    ByteBuilder v0;
    // Version 0, then no PSC road girder, no IPC rail girder, one IPC road girder and an empty
    // fifth list. Nothing follows for PSC rail.
    v0.i32(0).i32(0).i32(0).i32(1).raw(StoreObject(Beam(db.m_arrBeamPf, 0))).i32(0);
    // The edited name shows that the missing list is neither emptied nor reset to the built-in
    // girders.
    Beam(back.m_arrBeamPscRail, 1).m_sName = "kept";
    EXPECT_EQ(LoadObject(back, v0), 0u);
    EXPECT_EQ(back.m_arrBeamPscRoad.GetSize(), 0);
    EXPECT_EQ(back.m_arrBeamIpcRail.GetSize(), 0);
    ASSERT_EQ(back.m_arrBeamIpcRoad.GetSize(), 1);
    EXPECT_EQ(Name(Beam(back.m_arrBeamIpcRoad, 0)), "imported");
    EXPECT_EQ(back.m_arrBeamPf.GetSize(), 0);
    ASSERT_EQ(back.m_arrBeamPscRail.GetSize(), 2);
    EXPECT_EQ(Name(Beam(back.m_arrBeamPscRail, 1)), "kept");
}

TEST(BeamDB, TruncatedArchiveRaisesAndKeepsWhatWasRead)
{
    CBeamDB db;
    const Bytes stored = StoreObject(db);
    // One target serves all cuts, so each load also starts from what the failed one before it
    // left.
    CBeamDB target;
    // Every cut inside the first two girders, then a stride through the rest.
    for (size_t n = 0; n < stored.size(); n += (n < 1000 ? 1 : 97)) {
        Bytes cut(stored.begin(), stored.begin() + static_cast<long>(n));
        EXPECT_THROW(LoadObject(target, cut), CArchiveException) << n;
    }
    // A cut inside the IPC road list, late enough for its count to pass:
    // the lists before it are whole, the girders read so far are whole, and
    // the rest of the list are girders to use as well.
    size_t at = 4;
    for (CObArray* list : {&db.m_arrBeamPscRoad, &db.m_arrBeamIpcRail}) {
        at += 4;
        for (INT_PTR i = 0; i < list->GetSize(); ++i)
            at += StoreObject(Beam(*list, i)).size();
    }
    at += 4;
    // The count of 17 is accepted only if 17 minimal girders fit into the bytes left. Built-in
    // girders are longer than that, so the data runs out before the seventeenth.
    const size_t cut = at + 17 * CBeamData::nMinArchiveBytes + 10;
    INT_PTR whole = 0;
    // Counts the girders that end at or before the cut. The body raises whole before the step
    // runs, so the step adds the size of the next girder.
    for (size_t end = at + StoreObject(Beam(db.m_arrBeamIpcRoad, 0)).size(); end <= cut;
         end += StoreObject(Beam(db.m_arrBeamIpcRoad, whole)).size())
        ++whole;
    ASSERT_GT(whole, 2);
    // Below 16 means that the read breaks off before the girder at index 16, which is checked as
    // untouched further down.
    ASSERT_LT(whole, 16);

    // Emptying the lists first proves that the girders found afterwards came from the archive and
    // not from the constructor.
    CBeamDB partial;
    MakeObjArray<CBeamData>(0, partial.m_arrBeamPscRoad);
    MakeObjArray<CBeamData>(0, partial.m_arrBeamIpcRail);
    MakeObjArray<CBeamData>(0, partial.m_arrBeamIpcRoad);
    EXPECT_THROW(LoadObject(partial, Bytes(stored.begin(), stored.begin() + static_cast<long>(cut))), CArchiveException);
    ExpectSameList(partial.m_arrBeamPscRoad, db.m_arrBeamPscRoad);
    ExpectSameList(partial.m_arrBeamIpcRail, db.m_arrBeamIpcRail);
    // The list gets its full size as soon as the count is read, before its girders are.
    ASSERT_EQ(partial.m_arrBeamIpcRoad.GetSize(), 17);
    for (INT_PTR i = 0; i < whole; ++i)
        EXPECT_TRUE(Beam(partial.m_arrBeamIpcRoad, i) == Beam(db.m_arrBeamIpcRoad, i)) << i;
    EXPECT_FALSE(Beam(partial.m_arrBeamIpcRoad, 16).IsValidBeam());  // not reached: a new girder
    // Storing visits every slot, so it would fail if a broken load left one without a girder.
    EXPECT_NO_THROW(StoreObject(partial));
}

// Counts that do not fit the data must raise an archive exception, and lists not yet reached must
// keep their girders.
TEST(BeamDB, HostileCounts)
{
    CBeamDB db;
    // A count far beyond the bytes left is refused before any girder is made.
    EXPECT_THROW(LoadObject(db, ByteBuilder().i32(1).i32(0x7FFFFFFF).zeros(64)), CArchiveException);
    EXPECT_EQ(db.m_arrBeamPscRoad.GetSize(), 3);
    // The first list's count of 0 is accepted, then three girders are announced with one byte less
    // than they need at least.
    EXPECT_THROW(LoadObject(db, ByteBuilder().i32(1).i32(0).i32(3).zeros(3 * CBeamData::nMinArchiveBytes - 1)),
                 CArchiveException);
    // Lists load one after another without rollback: the first is already emptied, while the
    // refused one keeps its 12.
    EXPECT_EQ(db.m_arrBeamPscRoad.GetSize(), 0);
    EXPECT_EQ(db.m_arrBeamIpcRail.GetSize(), 12);

    // A negative count reads no girder and keeps the list.
    CBeamDB neg;
    EXPECT_EQ(LoadObject(neg, ByteBuilder().i32(1).i32(-1).i32(-7).i32(0).i32(0).i32(-1)), 0u);
    EXPECT_EQ(neg.m_arrBeamPscRoad.GetSize(), 3);
    EXPECT_EQ(neg.m_arrBeamIpcRail.GetSize(), 12);
    // A count of 0, unlike a negative one, does empty the list.
    EXPECT_EQ(neg.m_arrBeamIpcRoad.GetSize(), 0);
    EXPECT_EQ(neg.m_arrBeamPscRail.GetSize(), 2);

    // Hostile counts inside a girder block: a string length and a point count.
    CBeamData g;
    Bytes block = StoreObject(g);
    // The name's length starts at byte 276, behind 4 bytes and two stretches of 136.
    const size_t nameAt = 4 + 2 * 136;
    Bytes name = block;
    // In MFC's string format a first byte of 0xFF is not a length itself but announces a longer
    // form.
    name[nameAt] = 0xFF;
    name[nameAt + 1] = 0xFE;
    name[nameAt + 2] = 0xFF;
    EXPECT_THROW(LoadObject(neg, ByteBuilder().i32(1).i32(1).raw(name)), CArchiveException);
    // A plain girder has no points, so its block ends with the 4-byte point count, which is cut
    // off here and replaced by a huge one.
    Bytes points(block.begin(), block.end() - 4);
    EXPECT_THROW(LoadObject(neg, ByteBuilder().i32(1).i32(1).raw(points).i32(0x10000000)), CArchiveException);
    // The list had already been set to the one announced girder when reading that girder failed.
    EXPECT_EQ(neg.m_arrBeamPscRoad.GetSize(), 1);
}
