// Sample host: builds the example bridge, stores the project archive to a
// file, loads it into a second project, checks that storing the loaded
// project gives the same bytes, writes the loaded project's bearing-placement
// verification workbook next to the archive through its progress dialog, and
// prints a summary.
//
//   sample_host [output-path]     (default: sample_bridge.kvn; the workbook
//                                  takes its name with the extension .xlsx)
#include <algorithm>
#include <cstdio>
#include <exception>

#include "examples/SampleBridge.h"
#include "model/BeamData.h"
#include "model/ExcelOutDlg.h"
#include "model/JijumData.h"
#include "model/SegData.h"
#include "model/SpanData.h"
#include "platform/alignment/LineInfo.h"

namespace {

// The console speaks UTF-8; the library's texts are code page 949.
std::string Out(const CString& s) { return Cp949ToUtf8(s); }

// The smaller distance of the girder's two top-flange corners at one end
// from the slab end there, square to it, negative beyond it.
double SlabEndClearance(const CKorvaneApp& app, long nJijum, long nG, BOOL bStt)
{
    const long j = bStt ? nJijum : nJijum + 1;
    const long side = bStt ? 1 : 0;
    const CDPoint l = app.GetXySlabLeftRight(j, side, TRUE), r = app.GetXySlabLeftRight(j, side, FALSE);
    const CDPoint u = (l - r).Unit();
    const CDPoint toSpan = bStt ? CDPoint(u.y, -u.x) : CDPoint(-u.y, u.x);
    double d = 0;
    for (BOOL bLeft : {TRUE, FALSE}) {
        const CDPoint c = app.GetXyBeamSttEndLeftRightByInputOption(nJijum, nG, bStt, bLeft);
        const double dc = (c.x - r.x) * toSpan.x + (c.y - r.y) * toSpan.y;
        d = bLeft ? dc : std::min(d, dc);
    }
    return d;
}

void PrintSummary(CKorvaneApp& app, ULONGLONG nFileSize, const char* path)
{
    std::printf("Bridge: %s\n", Out(app.m_sNameBridge).c_str());
    std::printf("  start station %.3f m, length %.3f m, %ld spans, smallest radius %.1f m, %s\n",
                app.GetStationBridgeStt() / 1000, app.GetLenBridge() / 1000, app.GetSizeSpan(),
                app.GetRadiusMinTotalBridge() / 1000, app.IsSkew() ? "skewed" : "square");
    std::printf("Supports:\n");
    for (long j = 0; j < app.GetQtyJijum(); ++j) {
        const CJijumData* pJ = app.GetJijum(j);
        if (!pJ)
            continue;
        std::printf("  %-3s %-8s station %10.3f m  angle %6.2f deg  girders %ld/%ld\n",
                    Out(pJ->m_sNameJijum).c_str(), pJ->IsAbut() ? "abutment" : "pier", pJ->GetSta() / 1000,
                    pJ->m_dAngle, pJ->GetQtyGirder(0), pJ->GetQtyGirder(1));
    }
    std::printf("Spans:\n");
    for (long n = 0; n < app.GetSizeSpan(); ++n) {
        const CSpanData* pSpan = app.GetSpanAtSeg(n);
        if (!pSpan)
            continue;
        const CBeamData* pBeam = pSpan->m_arrBeam.GetSize() ? pSpan->GetBeamData(0) : NULL;
        std::printf("  span %ld: %.3f m, %ld girders", n + 1, app.GetLengthJigan(n) / 1000,
                    static_cast<long>(pSpan->m_arrBeam.GetSize()));
        if (pBeam)
            std::printf(" of %s (length %.0f mm, height %.0f mm)", Out(pBeam->m_sName).c_str(), pBeam->m_dLenBeam,
                        pBeam->GetHeightBeam());
        std::printf("\n");
    }
    std::printf("Shoes: station and offset on the base alignment at both ends; clearance of the nearer\n"
                "top-flange corner square to the slab end (negative beyond it):\n");
    for (long n = 0; n < app.GetSizeSpan(); ++n) {
        const CJijumData* pJ = app.GetJijum(n);
        for (long g = 0; pJ && g < pJ->GetQtyGirderInTable(1); ++g)
            std::printf("  span %ld G%ld: %10.3f m %7.3f m  to %10.3f m %7.3f m  clearance %7.1f / %7.1f mm\n",
                        n + 1, g + 1, app.GetStaGirderLineBase(n, 1, g) / 1000,
                        app.GetDistGirderOnJijum(n, 1, g, TRUE) / 1000, app.GetStaGirderLineBase(n + 1, 0, g) / 1000,
                        app.GetDistGirderOnJijum(n + 1, 0, g, TRUE) / 1000, SlabEndClearance(app, n, g, TRUE),
                        SlabEndClearance(app, n, g, FALSE));
    }
    std::printf("Project archive: %s, %llu bytes\n", path, static_cast<unsigned long long>(nFileSize));
}

// The archive's path with the extension .xlsx in place of its own.
CString WorkbookPath(const char* archive)
{
    std::string s(archive);
    const size_t dot = s.rfind('.');
    if (dot != std::string::npos && s.find('/', dot) == std::string::npos)
        s.erase(dot);
    return CString(s + ".xlsx");
}

// Runs the progress dialog as a host does; FALSE when it reported a failure.
BOOL WriteVerificationWorkbook(CKorvaneApp& app, const CString& path)
{
    AfxClearMessageBoxRecord();
    CExcelOutDlg dlg(&app, path, NULL);
    return dlg.DoModal() == IDOK && AfxGetMessageBoxRecord().empty();
}

}  // namespace

int main(int argc, char** argv)
{
    const char* path = argc > 1 ? argv[1] : "sample_bridge.kvn";
    try {
        CKorvaneApp app;
        sample::BuildThreeSpanBridge(app);

        {
            CFile f(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
            CArchive ar(&f, CArchive::store);
            app.Serialize(ar);
            ar.Close();
            f.Close();
        }

        CKorvaneApp loaded;
        ULONGLONG nSize = 0;
        {
            CFile f(path, CFile::modeRead | CFile::typeBinary);
            nSize = f.GetLength();
            CArchive ar(&f, CArchive::load);
            loaded.Serialize(ar);
        }

        if (sample::StoreProject(loaded) != sample::StoreProject(app)) {
            std::fprintf(stderr, "error: the loaded project does not store the same bytes\n");
            return 1;
        }
        const CString xlsx = WorkbookPath(path);
        if (!WriteVerificationWorkbook(loaded, xlsx)) {
            std::fprintf(stderr, "error: the verification workbook %s was not written\n", xlsx.GetString());
            return 1;
        }
        PrintSummary(loaded, nSize, path);
        std::printf("Round trip: the loaded project stores the same %llu bytes.\n",
                    static_cast<unsigned long long>(nSize));
        std::printf("Verification workbook: %s, %llu bytes\n", xlsx.GetString(),
                    static_cast<unsigned long long>(CFile(xlsx, CFile::modeRead).GetLength()));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
}
