// Hostile archives: thousands of deterministic mutations of the sample
// project's archive and of the girder catalogue's archive. Every load either
// succeeds or raises CArchiveException (or CMemoryException); a load that
// succeeds stores again; no load allocates more than a fixed multiple of the
// bytes it was given. Crashes and out-of-bounds accesses are the sanitizers'
// to report (the asan preset runs this program too).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/BeamDB.h"
#include "catalogue/BeamSectionFile.h"
#include "catalogue/DialogBeamDB.h"
#include "examples/SampleBridge.h"
#include "model/ObjArray.h"
#include "platform/alignment/LineInfo.h"
#include "support/Bytes.h"
#include "util/PointArray.h"

// --- heap accounting ---------------------------------------------------------
//
// Every operator new and delete of this program (the library's included)
// comes here, so that a load's peak of live heap bytes can be measured. The
// block sizes are the allocator's own (malloc_usable_size), so that new and
// delete count alike under the sanitizers too.

namespace {

std::atomic<size_t> g_nLive{0};
std::atomic<size_t> g_nPeak{0};
// While a load is watched: the live bytes it may not go beyond. An
// allocation beyond it fails (std::bad_alloc), so that a runaway load ends
// as a reported failure instead of exhausting the machine.
std::atomic<size_t> g_nCeiling{std::numeric_limits<size_t>::max()};
std::atomic<bool> g_bCeilingHit{false};

void* HeapAlloc(size_t n) noexcept
{
    if (g_nLive.load(std::memory_order_relaxed) + n > g_nCeiling.load(std::memory_order_relaxed)) {
        g_bCeilingHit = true;
        return nullptr;
    }
    void* p = std::malloc(n ? n : 1);
    if (!p)
        return nullptr;
    const size_t live = g_nLive.fetch_add(malloc_usable_size(p), std::memory_order_relaxed) + malloc_usable_size(p);
    size_t peak = g_nPeak.load(std::memory_order_relaxed);
    while (live > peak && !g_nPeak.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
    }
    return p;
}

void HeapFree(void* p) noexcept
{
    if (!p)
        return;
    g_nLive.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
    std::free(p);
}

void* HeapAllocOrThrow(size_t n)
{
    if (void* p = HeapAlloc(n))
        return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(size_t n) { return HeapAllocOrThrow(n); }
void* operator new[](size_t n) { return HeapAllocOrThrow(n); }
void* operator new(size_t n, const std::nothrow_t&) noexcept { return HeapAlloc(n); }
void* operator new[](size_t n, const std::nothrow_t&) noexcept { return HeapAlloc(n); }
void operator delete(void* p) noexcept { HeapFree(p); }
void operator delete[](void* p) noexcept { HeapFree(p); }
void operator delete(void* p, size_t) noexcept { HeapFree(p); }
void operator delete[](void* p, size_t) noexcept { HeapFree(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { HeapFree(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { HeapFree(p); }

namespace {

// The most heap a load may hold beyond what its target held before, per byte
// of the archive it reads. A stored count is refused unless its elements fit
// in the bytes left, each at its record's fewest bytes; what an element then
// takes in memory is that record's in-memory size. The largest ratios are a
// support (about 61 KB for a block of at least 2045 bytes, 30 times) and a
// text list (a 32-byte string object for each 1-byte empty text, 32 times);
// the bearing lists of the supports come on top of the supports (3 times),
// and the records read so far hold about the bytes they took.
constexpr size_t kHeapPerArchiveByte = 40;
// The archive's own buffer and the fixed-size working objects of a load.
constexpr size_t kHeapFixed = 64 * 1024;

size_t HeapBound(size_t nArchiveBytes) { return kHeapPerArchiveByte * nArchiveBytes + kHeapFixed; }

// Watches the heap from construction on: the peak of live bytes above the
// level it started at, and a ceiling that makes allocations beyond the bound
// fail.
class HeapWatch {
public:
    explicit HeapWatch(size_t nBound) : m_nStart(g_nLive.load())
    {
        g_nPeak = m_nStart;
        g_bCeilingHit = false;
        g_nCeiling = m_nStart + nBound;
    }
    ~HeapWatch() { g_nCeiling = std::numeric_limits<size_t>::max(); }
    HeapWatch(const HeapWatch&) = delete;
    HeapWatch& operator=(const HeapWatch&) = delete;

    size_t Growth() const { return g_nPeak.load() - m_nStart; }
    bool CeilingHit() const { return g_bCeilingHit.load(); }

private:
    size_t m_nStart;
};

double Seconds()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// splitmix64: the same sequence on every platform.
class Rng {
public:
    explicit Rng(uint64_t seed) : m_n(seed) {}
    uint64_t Next()
    {
        uint64_t z = (m_n += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    size_t Below(size_t n) { return static_cast<size_t>(Next() % n); }

private:
    uint64_t m_n;
};

// --- where the values of an archive lie ----------------------------------------
//
// A file that hands out one byte per Read call. The archive then buffers
// only what the value it is reading needs: the first byte of every value is
// asked for with the archive's whole buffer free, the following bytes with
// less. Loading an archive from this file maps it value by value (a text's
// bytes each count as one value of one byte).

struct Field {
    size_t at;
    size_t size;
};

class FieldMapFile : public CFile {
public:
    explicit FieldMapFile(const Bytes& bytes) : m_bytes(bytes) {}

    UINT Read(void* lpBuf, UINT nCount) override
    {
        if (nCount == 0 || m_nPos >= m_bytes.size())
            return 0;
        if (nCount >= m_nMostFree) {
            m_nMostFree = nCount;
            m_starts.push_back(m_nPos);
        }
        *static_cast<BYTE*>(lpBuf) = m_bytes[m_nPos++];
        return 1;
    }
    ULONGLONG GetLength() const override { return m_bytes.size(); }
    ULONGLONG GetPosition() const override { return m_nPos; }

    std::vector<Field> Fields() const
    {
        std::vector<Field> fields;
        for (size_t i = 0; i < m_starts.size(); ++i) {
            const size_t end = i + 1 < m_starts.size() ? m_starts[i + 1] : m_nPos;
            fields.push_back({m_starts[i], end - m_starts[i]});
        }
        return fields;
    }

private:
    const Bytes& m_bytes;
    size_t m_nPos = 0;
    UINT m_nMostFree = 0;
    std::vector<size_t> m_starts;
};

// The values of an archive that target loads whole.
std::vector<Field> MapFields(const Bytes& bytes, CObject& target)
{
    FieldMapFile file(bytes);
    {
        CArchive ar(&file, CArchive::load);
        target.Serialize(ar);
    }
    return file.Fields();
}

// --- mutations ---------------------------------------------------------------------

struct Mutation {
    size_t nLength;  // bytes of the archive kept
    size_t nAt;      // where patch overwrites them
    Bytes patch;
    std::string sWhat;
};

Bytes LE(uint64_t v, size_t n)
{
    Bytes b(n);
    for (size_t i = 0; i < n; ++i)
        b[i] = static_cast<BYTE>(v >> (8 * i));
    return b;
}

Bytes Concat(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

uint64_t ReadLE(const Bytes& bytes, size_t at, size_t n)
{
    uint64_t v = 0;
    for (size_t i = 0; i < n; ++i)
        v |= static_cast<uint64_t>(bytes[at + i]) << (8 * i);
    return v;
}

// How many mutations of each kind an archive gets.
struct Plan {
    bool bCutEveryValue;     // else only next to values other than doubles
    size_t nRandomCuts;
    size_t nIntZeroValues;   // of the 10 hostile values for each int32 zero
    size_t nRandomFlips;
    size_t nDenseFlipBytes;  // the head: each byte flipped, each double set to each odd value
    size_t nRandomDoubles;
    uint64_t seed;
};

class Mutator {
public:
    Mutator(const Bytes& bytes, const std::vector<Field>& fields) : m_bytes(bytes), m_fields(fields) {}

    std::vector<Mutation> Make(const Plan& plan)
    {
        Rng rng(plan.seed);
        Cuts(plan, rng);
        // Single bytes are texts: a length (0xFF escapes to a 16-bit one,
        // 0xFFFF to a 32-bit one), then the text's bytes.
        uint64_t nTextBytes = 0;
        for (size_t k = 0; k < m_fields.size(); ++k) {
            const Field& f = m_fields[k];
            if (f.size == 1 && nTextBytes > 0) {
                --nTextBytes;
            } else if (f.size == 1) {
                TextLength(f);
                nTextBytes = m_bytes[f.at];
                if (nTextBytes == 0xFF && k + 1 < m_fields.size() && m_fields[k + 1].size == 2) {
                    nTextBytes = ReadLE(m_bytes, m_fields[++k].at, 2);
                    if (nTextBytes == 0xFFFF && k + 1 < m_fields.size() && m_fields[k + 1].size == 4)
                        nTextBytes = ReadLE(m_bytes, m_fields[++k].at, 4);
                }
            } else if (f.size == 4) {
                Int32(f, k, plan.nIntZeroValues);
            } else if (f.size == 2) {
                Count16(f);
            }
        }
        for (size_t i = 0; i < plan.nRandomFlips; ++i) {
            const size_t at = rng.Below(m_bytes.size());
            Flip(at, static_cast<BYTE>(i % 2 ? 1u << rng.Below(8) : 1 + rng.Below(255)));
        }
        for (size_t at = 0; at < plan.nDenseFlipBytes && at < m_bytes.size(); ++at)
            Flip(at, 0xFF);
        Doubles(plan, rng);
        return std::move(m_out);
    }

private:
    void Add(size_t nAt, Bytes patch, std::string sWhat)
    {
        m_out.push_back({m_bytes.size(), nAt, std::move(patch), std::move(sWhat)});
    }

    std::string At(const char* kind, size_t at) const
    {
        return std::string(kind) + " at " + std::to_string(at);
    }

    // Truncations at every boundary next to a value that is not a double
    // (every record starts with its int32 version, every list with its
    // count, every text with its length), or at every boundary; then at
    // random lengths.
    void Cuts(const Plan& plan, Rng& rng)
    {
        std::set<size_t> cuts;
        for (size_t k = 0; k < m_fields.size(); ++k) {
            const bool bNextToOther = m_fields[k].size != 8 || (k > 0 && m_fields[k - 1].size != 8);
            if (plan.bCutEveryValue || bNextToOther)
                cuts.insert(m_fields[k].at);
        }
        cuts.insert(m_bytes.size() - 1);
        for (size_t i = 0; i < plan.nRandomCuts; ++i)
            cuts.insert(rng.Below(m_bytes.size()));
        for (size_t n : cuts)
            m_out.push_back({n, 0, {}, "cut to " + std::to_string(n) + " bytes"});
    }

    // Counts, versions, numbers and flags: huge, negative, off by one, and
    // the largest counts the rest of the archive can hold for elements of 4
    // bytes to 2 KB. A zero (perhaps an empty list) gets nZeroValues of them,
    // taken in turn; any other value all of them.
    void Int32(const Field& f, size_t k, size_t nZeroValues)
    {
        const int32_t v = static_cast<int32_t>(ReadLE(m_bytes, f.at, 4));
        const int64_t left = static_cast<int64_t>(m_bytes.size() - f.at - 4);
        const int64_t values[] = {INT32_MAX,      -1,      int64_t{v} + 1, INT32_MIN,  left / 4,
                                  int64_t{v} - 1, 1 << 24, left / 2048,    left / 256, left / 32};
        const size_t nAll = std::size(values);
        const size_t nValues = v == 0 ? std::min(nZeroValues, nAll) : nAll;
        for (size_t i = 0; i < nValues; ++i) {
            const int64_t w = values[(k + i) % nAll];
            if (w == v || w > INT32_MAX || w < INT32_MIN)
                continue;
            Add(f.at, LE(static_cast<uint64_t>(w), 4),
                At("int32", f.at) + " (" + std::to_string(v) + ") set to " + std::to_string(w));
        }
    }

    // The word count of a word list: the long form's escape with a huge
    // count, the largest short count, one more.
    void Count16(const Field& f)
    {
        const unsigned v = static_cast<unsigned>(ReadLE(m_bytes, f.at, 2));
        Add(f.at, Concat(LE(0xFFFF, 2), LE(0xFFFFFFFF, 4)), At("count16", f.at) + " set to 0xFFFF 0xFFFFFFFF");
        Add(f.at, LE(0xFFFE, 2), At("count16", f.at) + " set to 0xFFFE");
        Add(f.at, LE(v + 1, 2), At("count16", f.at) + " set to " + std::to_string(v + 1));
    }

    // Text lengths: the 32-bit and 16-bit long forms with huge lengths, the
    // largest short length, off by one.
    void TextLength(const Field& f)
    {
        const unsigned v = m_bytes[f.at];
        struct Value {
            Bytes bytes;
            std::string sName;
        };
        const Value values[] = {
            {Concat(Concat({0xFF}, LE(0xFFFF, 2)), LE(0xFFFFFFFF, 4)), "0xFF 0xFFFF 0xFFFFFFFF"},
            {Concat({0xFF}, LE(0xFFFE, 2)), "0xFF 0xFFFE"},
            {{0xFE}, "0xFE"},
            {{static_cast<BYTE>(v + 1)}, std::to_string((v + 1) & 0xFF)},
            {{static_cast<BYTE>(v - 1)}, std::to_string((v - 1) & 0xFF)},
        };
        for (const Value& w : values)
            Add(f.at, w.bytes, At("text length", f.at) + " (" + std::to_string(v) + ") set to " + w.sName);
    }

    void Flip(size_t at, BYTE mask)
    {
        Add(at, {static_cast<BYTE>(m_bytes[at] ^ mask)}, At("byte", at) + " xor " + std::to_string(mask));
    }

    // Odd doubles that no geometry expects: every double of the archive's
    // head gets each of them, then random doubles get one.
    void Doubles(const Plan& plan, Rng& rng)
    {
        const double values[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity(), 1e308, -1e308,
                                 std::numeric_limits<double>::denorm_min(), 0.0};
        const size_t nValues = std::size(values);
        std::vector<size_t> doubles;
        for (const Field& f : m_fields)
            if (f.size == 8)
                doubles.push_back(f.at);
        if (doubles.empty())
            return;
        auto set = [&](size_t at, double d) {
            uint64_t u;
            std::memcpy(&u, &d, 8);
            Add(at, LE(u, 8), At("double", at) + " set to " + std::to_string(d));
        };
        for (size_t at : doubles)
            if (at < plan.nDenseFlipBytes)
                for (double d : values)
                    set(at, d);
        for (size_t i = 0; i < plan.nRandomDoubles; ++i)
            set(doubles[rng.Below(doubles.size())], values[i % nValues]);
    }

    const Bytes& m_bytes;
    const std::vector<Field>& m_fields;
    std::vector<Mutation> m_out;
};

// --- running them ----------------------------------------------------------------

// Makes the target that mutation i loads into; make(0) is a new one. Targets
// that hold content already exercise loading in place.
using MakeTarget = std::function<std::unique_ptr<CObject>(size_t i)>;

struct Result {
    size_t nRun = 0;
    size_t nLoaded = 0;
    size_t nRefused = 0;
    double dSeconds = 0;
    double dWorstHeapShare = 0;  // the largest peak heap growth / its bound
    std::string sWorstHeap;
    std::vector<std::string> failures;
};

Result RunMutations(const Bytes& original, const std::vector<Mutation>& mutations, const MakeTarget& make)
{
    Result r;
    Bytes work = original;
    const double t0 = Seconds();
    for (size_t i = 0; i < mutations.size(); ++i) {
        const Mutation& m = mutations[i];
        const size_t nPatch = std::min(m.patch.size(), m.nLength > m.nAt ? m.nLength - m.nAt : 0);
        if (nPatch)
            std::memcpy(work.data() + m.nAt, m.patch.data(), nPatch);

        std::unique_ptr<CObject> target = make(i);
        std::string sFailure;
        bool bLoaded = false;
        size_t nGrowth = 0;
        {
            CMemFile f(work.data(), static_cast<UINT>(m.nLength));
            HeapWatch watch(HeapBound(m.nLength));
            try {
                CArchive ar(&f, CArchive::load);
                target->Serialize(ar);
                bLoaded = true;
            } catch (const CArchiveException&) {
            } catch (const CMemoryException&) {
            } catch (const std::exception& e) {
                sFailure = std::string("raised ") + e.what();
            } catch (...) {
                sFailure = "raised a foreign exception";
            }
            nGrowth = watch.Growth();
            if (watch.CeilingHit() || nGrowth > HeapBound(m.nLength)) {
                sFailure += sFailure.empty() ? "" : "; ";
                sFailure += "allocated more than " + std::to_string(HeapBound(m.nLength)) + " bytes";
            }
        }
        const double dShare = static_cast<double>(nGrowth) / static_cast<double>(HeapBound(m.nLength));
        if (dShare > r.dWorstHeapShare) {
            r.dWorstHeapShare = dShare;
            r.sWorstHeap = m.sWhat + ": " + std::to_string(nGrowth) + " bytes for " + std::to_string(m.nLength);
        }
        if (bLoaded && sFailure.empty()) {
            try {
                CMemFile f;
                CArchive ar(&f, CArchive::store);
                target->Serialize(ar);
                ar.Close();
            } catch (const std::exception& e) {
                sFailure = std::string("loaded, then storing raised ") + e.what();
            }
        }
        target.reset();

        ++r.nRun;
        (bLoaded ? r.nLoaded : r.nRefused) += 1;
        if (!sFailure.empty())
            r.failures.push_back(m.sWhat + ": " + sFailure);
        if (nPatch)
            std::memcpy(work.data() + m.nAt, original.data() + m.nAt, nPatch);
    }
    r.dSeconds = Seconds() - t0;
    return r;
}

void Report(const char* name, const Bytes& original, const Result& r)
{
    std::printf("%s: %zu mutations of a %zu-byte archive in %.2f s (%zu loaded, %zu refused); "
                "heap growth at most %.0f%% of its bound (%s)\n",
                name, r.nRun, original.size(), r.dSeconds, r.nLoaded, r.nRefused, 100 * r.dWorstHeapShare,
                r.sWorstHeap.c_str());
    testing::Test::RecordProperty("mutations", static_cast<int>(r.nRun));
    testing::Test::RecordProperty("milliseconds", static_cast<int>(r.dSeconds * 1000));
    const size_t nShown = std::min<size_t>(r.failures.size(), 20);
    for (size_t i = 0; i < nShown; ++i)
        ADD_FAILURE() << name << ": " << r.failures[i];
    EXPECT_EQ(r.failures.size(), 0u) << name << ": " << r.failures.size() << " mutations failed";
    // Both outcomes occur: the mutations reach the loader.
    EXPECT_GT(r.nLoaded, 0u);
    EXPECT_GT(r.nRefused, 0u);
}

// Checks that the map covers the archive with whole values.
void ExpectWholeValues(const Bytes& bytes, const std::vector<Field>& fields)
{
    size_t at = 0;
    for (const Field& f : fields) {
        ASSERT_EQ(f.at, at);
        ASSERT_TRUE(f.size == 1 || f.size == 2 || f.size == 4 || f.size == 8) << f.size << " bytes at " << f.at;
        at += f.size;
    }
    ASSERT_EQ(at, bytes.size());
}

// Maps the archive with a new target (make(0)), then loads every mutation
// that plan makes of it.
void ExpectMutationsLoadOrRaise(const char* name, const Bytes& bytes, const Plan& plan, const MakeTarget& make)
{
    const std::vector<Field> fields = MapFields(bytes, *make(0));
    ExpectWholeValues(bytes, fields);
    if (testing::Test::HasFatalFailure())
        return;
    Report(name, bytes, RunMutations(bytes, Mutator(bytes, fields).Make(plan), make));
}

Bytes SampleArchive()
{
    CKorvaneApp app;
    sample::BuildThreeSpanBridge(app);
    return sample::StoreProject(app);
}

// The four built-in lists.
Bytes CatalogueArchive()
{
    CBeamDB db;
    return StoreObject(db);
}

// A section file imported into the list a catalogue dialog shows (its fifth
// list); storing exports that whole list again.
class SectionFileImport : public CObject {
public:
    SectionFileImport() : m_dlg(nullptr, &m_db, 2, FALSE) {}

    void Serialize(CArchive& ar) override
    {
        CObArray& list = *m_dlg.GetCurList();
        if (ar.IsLoading())
            LoadBeamSectionFile(ar, list);
        else
            StoreBeamSectionFile(ar, list, 0, list.GetSize() - 1);
    }

    CBeamDB m_db;
    CDialogBeamDB m_dlg;
};

// The IPC road girders exported with the whole-list box ticked.
Bytes SectionFile()
{
    CBeamDB db;
    return StoreWith([&](CArchive& ar) {
        StoreBeamSectionFile(ar, db.m_arrBeamIpcRoad, 0, db.m_arrBeamIpcRoad.GetSize() - 1);
    });
}

// Loads bytes with load(ar) from a pipe, which a writer thread fills: the
// archive's file has no length. The heap is watched over the load; what
// raised, "" when nothing did.
std::string LoadFromPipe(const Bytes& bytes, const std::function<void(CArchive&)>& load, size_t& nGrowth)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return "no pipe";
    std::thread writer([&] {
        for (size_t done = 0; done < bytes.size();) {
            const ssize_t r = ::write(fds[1], bytes.data() + done, bytes.size() - done);
            if (r <= 0)
                break;
            done += static_cast<size_t>(r);
        }
        ::close(fds[1]);
    });
    std::string sRaised;
    {
        CFile file;
        if (!file.Open(("/dev/fd/" + std::to_string(fds[0])).c_str(), CFile::modeRead)) {
            sRaised = "not opened";
        } else {
            HeapWatch watch(HeapBound(bytes.size()));
            try {
                CArchive ar(&file, CArchive::load);
                load(ar);
            } catch (const CArchiveException&) {
                sRaised = "CArchiveException";
            } catch (const std::exception& e) {
                sRaised = e.what();
            }
            nGrowth = watch.CeilingHit() ? SIZE_MAX : watch.Growth();
        }
    }
    // What the load left unread, so that the writer ends.
    BYTE rest[4096];
    while (::read(fds[0], rest, sizeof rest) > 0) {
    }
    writer.join();
    ::close(fds[0]);
    return sRaised;
}

}  // namespace

TEST(ArchiveRobustness, HeapAccountingSeesALoad)
{
    const Bytes bytes = SampleArchive();
    CKorvaneApp app;
    HeapWatch watch(HeapBound(bytes.size()));
    sample::LoadProject(app, bytes);
    // The supports alone hold about what they take in the archive.
    EXPECT_GT(watch.Growth(), bytes.size() / 2);
    EXPECT_LT(watch.Growth(), HeapBound(bytes.size()));
}

TEST(ArchiveRobustness, SampleProjectMutations)
{
    const Bytes bytes = SampleArchive();
    CKorvaneApp reference;
    sample::LoadProject(reference, bytes);
    const Plan plan{.bCutEveryValue = false,
                    .nRandomCuts = 200,
                    .nIntZeroValues = 1,
                    .nRandomFlips = 500,
                    .nDenseFlipBytes = 512,
                    .nRandomDoubles = 300,
                    .seed = 0x5A3B1E};
    ExpectMutationsLoadOrRaise("sample project", bytes, plan, [&](size_t i) {
        auto p = std::make_unique<CKorvaneApp>();
        if (i % 2)
            *p = reference;
        return std::unique_ptr<CObject>(std::move(p));
    });
}

TEST(ArchiveRobustness, CatalogueMutations)
{
    const Plan plan{.bCutEveryValue = true,
                    .nRandomCuts = 0,
                    .nIntZeroValues = 10,
                    .nRandomFlips = 4000,
                    .nDenseFlipBytes = 1024,
                    .nRandomDoubles = 1000,
                    .seed = 0xBEA3DB};
    ExpectMutationsLoadOrRaise("girder catalogue", CatalogueArchive(), plan, [](size_t i) {
        auto p = std::make_unique<CBeamDB>();
        if (i % 2)  // loading into empty lists
            for (CObArray* list : {&p->m_arrBeamPscRoad, &p->m_arrBeamPscRail, &p->m_arrBeamIpcRoad,
                                   &p->m_arrBeamIpcRail, &p->m_arrBeamPf})
                MakeObjArray<CBeamData>(0, *list);
        return std::unique_ptr<CObject>(std::move(p));
    });
}

// A well-formed archive whose computed geometry is large for its bytes: one
// alignment of 4096 zigzag IPs, each rounded by an arc between two
// clothoids. Loading it alone, into a new project and in place into a
// project that holds it already stays within the bound.
TEST(ArchiveRobustness, LongAlignmentLoadsWithinTheHeapBound)
{
    constexpr long kIps = 4096;
    auto define = [](CLineInfo& line) {
        line.RemoveAllIp();
        line.SetStationBp(0);
        for (long i = 0; i < kIps; ++i) {
            CLineIpData ip;
            ip.m_xy = CDPoint(100000.0 * i, i % 2 ? 30000 : 0);
            if (i > 0 && i + 1 < kIps) {
                ip.m_dRadius = 100000;
                ip.m_dTransIn = ip.m_dTransOut = 50000;
            }
            line.AddIp(ip);
        }
        CString msg;
        EXPECT_TRUE(line.SetDataIp(msg)) << msg.GetString();
    };
    CLineInfo line;
    define(line);
    ASSERT_EQ(line.GetQtyElement(), (kIps - 1) + 3 * (kIps - 2));
    const Bytes lineBytes = StoreObject(line);
    CKorvaneApp app;
    define(*app.m_pLineInfoApp);
    const Bytes projectBytes = sample::StoreProject(app);

    auto watched = [](const char* name, const Bytes& bytes, const std::function<void()>& load) {
        HeapWatch watch(HeapBound(bytes.size()));
        EXPECT_NO_THROW(load()) << name;
        EXPECT_FALSE(watch.CeilingHit()) << name;
        EXPECT_LE(watch.Growth(), HeapBound(bytes.size())) << name;
        std::printf("%s: peak heap growth %.1f x the %zu archive bytes\n", name,
                    static_cast<double>(watch.Growth()) / static_cast<double>(bytes.size()), bytes.size());
    };
    {
        CLineInfo target;
        watched("alignment", lineBytes, [&] { LoadObject(target, lineBytes); });
        EXPECT_TRUE(target.IsCalculated());
        EXPECT_EQ(target.GetStationEpLine(), line.GetStationEpLine());
    }
    {
        CKorvaneApp target;
        watched("new project", projectBytes, [&] { sample::LoadProject(target, projectBytes); });
        EXPECT_TRUE(target.m_pLineInfoApp->IsCalculated());
        EXPECT_EQ(target.m_pLineInfoApp->GetStationEpLine(), line.GetStationEpLine());
        watched("project in place", projectBytes, [&] { sample::LoadProject(target, projectBytes); });
        EXPECT_EQ(target.m_pLineInfoApp->GetQtyElement(), line.GetQtyElement());
    }
}

TEST(ArchiveRobustness, SectionFileMutations)
{
    const Plan plan{.bCutEveryValue = true,
                    .nRandomCuts = 0,
                    .nIntZeroValues = 10,
                    .nRandomFlips = 2000,
                    .nDenseFlipBytes = 512,
                    .nRandomDoubles = 500,
                    .seed = 0x5EC7F1};
    ExpectMutationsLoadOrRaise("section file", SectionFile(), plan, [](size_t i) {
        auto p = std::make_unique<SectionFileImport>();
        if (i % 2)  // importing into a list that holds girders already
            CopyObjArray<CBeamData>(p->m_db.m_arrBeamPf, p->m_db.m_arrBeamPscRoad);
        return std::unique_ptr<CObject>(std::move(p));
    });
}

// From a pipe the archive cannot know the bytes left: hostile lengths and
// counts are read ahead in pieces, so that a load never holds much more heap
// than it has read, and well-formed archives load as from a file.
TEST(ArchiveRobustness, PipeLoadsStayWithinTheHeapBound)
{
    CBeamDB db;
    const Bytes girder = StoreObject(*static_cast<CBeamData*>(db.m_arrBeamIpcRoad[0]));
    const Bytes project = SampleArchive();
    CString text;
    CWordArray words;
    CDPointArray points;
    CObArray list;
    CKorvaneApp app;
    auto loadText = [&](CArchive& ar) { ar >> text; };
    struct Case {
        const char* what;
        Bytes bytes;
        std::function<void(CArchive&)> load;
        const char* sRaised;
    } const cases[] = {
        {"a text of 0xFFFFFFFE bytes", ByteBuilder().u8(0xFF).u16(0xFFFF).u32(0xFFFFFFFE).zeros(100), loadText,
         "CArchiveException"},
        {"a text of 0x10000000 bytes, 1 MB of it", ByteBuilder().u8(0xFF).u16(0xFFFF).u32(0x10000000).zeros(1 << 20),
         loadText, "CArchiveException"},
        {"a text of 70000 bytes", ByteBuilder().str(std::string(70000, 'x')), loadText, ""},
        {"0xFFFFFFFF words", ByteBuilder().u16(0xFFFF).u32(0xFFFFFFFF).zeros(64),
         [&](CArchive& ar) { words.Serialize(ar); }, "CArchiveException"},
        {"0x7FFFFFFF points", ByteBuilder().i32(0x7FFFFFFF).zeros(1000), [&](CArchive& ar) { points.Serialize(ar); },
         "CArchiveException"},
        {"a section file of 0x7FFFFFFF girders, one there", ByteBuilder().i32(0x7FFFFFFF).raw(girder),
         [&](CArchive& ar) { LoadBeamSectionFile(ar, list); }, "CArchiveException"},
        {"the sample project", project, [&](CArchive& ar) { app.Serialize(ar); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        size_t nGrowth = 0;
        EXPECT_EQ(LoadFromPipe(c.bytes, c.load, nGrowth), c.sRaised);
        EXPECT_LE(nGrowth, HeapBound(c.bytes.size()));
    }
    EXPECT_EQ(text.GetLength(), 70000);
    EXPECT_EQ(list.GetSize(), 1);
    MakeObjArray<CBeamData>(0, list);
    EXPECT_EQ(sample::StoreProject(app), project);
}
