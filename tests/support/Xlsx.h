// Test helpers for workbooks (and a scratch folder): what a workbook holds as
// openpyxl reads it (tests/support/xlsx_dump.py), and the sheet as
// LibreOffice Calc computes it (headless, formulas recalculated on load).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#ifndef KORVANE_TEST_SUPPORT_DIR
#error "KORVANE_TEST_SUPPORT_DIR names tests/support"
#endif

#include "support/TempDir.h"

// Runs a shell command; its standard output and error, and its exit status.
inline std::pair<int, std::string> RunCommand(const std::string& cmd)
{
    std::string out;
    FILE* p = ::popen((cmd + " 2>&1").c_str(), "r");
    if (!p)
        return {-1, "popen failed"};
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    const int status = ::pclose(p);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

inline std::string ShellQuote(const std::string& s)
{
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

inline std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> f;
    std::string cur;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\t') {
            f.push_back(cur);
            cur.clear();
        } else if (c == '\\' && i + 1 < line.size()) {
            const char e = line[++i];
            cur += e == 't' ? '\t' : e == 'n' ? '\n' : e;
        } else {
            cur += c;
        }
    }
    f.push_back(cur);
    return f;
}

// One cell as the workbook stores it (texts UTF-8).
struct XlsxCell {
    std::string type;    // n number, s text, f formula
    std::string value;   // a formula with its '='
    std::string numFmt;
    std::string font;
    std::string size;    // "-" for the default
    bool bold = false;
    std::string fill;    // RRGGBB of a solid fill, "-" for none
    std::string edges[4];  // left, top, right, bottom: "thin", "medium", ... or "-"
    bool wrap = false;
    std::string vertical;  // "center", ... or "-"
    std::string stored;    // a formula's result as the file stores it; the value of other cells
};

struct XlsxDump {
    std::string error;  // empty when the workbook was read
    std::string sheet;
    std::map<long, double> heights;
    std::map<std::pair<long, long>, XlsxCell> cells;

    const XlsxCell* At(long row, long col) const
    {
        const auto it = cells.find({row, col});
        return it == cells.end() ? nullptr : &it->second;
    }
};

inline std::string PythonWithOpenpyxl()
{
    return std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
}

// The workbook's first sheet as openpyxl reads it.
inline XlsxDump DumpXlsx(const std::string& path)
{
    XlsxDump d;
    const auto [rc, out] = RunCommand(PythonWithOpenpyxl() + " " + ShellQuote(KORVANE_TEST_SUPPORT_DIR "/xlsx_dump.py") +
                                      " " + ShellQuote(path));
    if (rc != 0) {
        d.error = "openpyxl could not read " + path + " (" + std::to_string(rc) + "):\n" + out;
        return d;
    }
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        const std::vector<std::string> f = SplitTabs(line);
        if (f[0] == "sheet" && d.sheet.empty() && f.size() == 2) {
            d.sheet = f[1];
        } else if (f[0] == "height" && f.size() == 3) {
            d.heights[std::stol(f[1])] = std::stod(f[2]);
        } else if (f[0] == "cell" && f.size() == 17) {
            XlsxCell& c = d.cells[{std::stol(f[1]), std::stol(f[2])}];
            c.type = f[3];
            c.value = f[4];
            c.numFmt = f[5];
            c.font = f[6];
            c.size = f[7];
            c.bold = f[8] == "1";
            c.fill = f[9];
            for (int i = 0; i < 4; ++i)
                c.edges[i] = f[10 + i];
            c.wrap = f[14] == "1";
            c.vertical = f[15];
            c.stored = f[16];
        } else if (f[0] == "cell") {
            d.error = "unexpected line: " + line;
        }
    }
    return d;
}

// Splits CSV text (comma, double quotes) into rows of fields.
inline std::vector<std::vector<std::string>> ParseCsv(const std::string& text)
{
    std::vector<std::vector<std::string>> rows(1);
    std::string cur;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cur += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cur += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            rows.back().push_back(cur);
            cur.clear();
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            rows.back().push_back(cur);
            cur.clear();
            rows.emplace_back();
        } else {
            cur += c;
        }
    }
    if (!cur.empty() || !rows.back().empty())
        rows.back().push_back(cur);
    else
        rows.pop_back();
    return rows;
}

// The first sheet of the workbook as LibreOffice Calc computes it: opened
// headless with a profile of its own that recalculates every formula on load
// (LibreOffice otherwise keeps the results a file stores), written as CSV
// with full precision (not as the number formats show them). error is set
// when Calc could not be run.
struct CalcSheet {
    std::string error;
    std::vector<std::vector<std::string>> rows;

    std::string At(size_t row, size_t col) const
    {
        return row < rows.size() && col < rows[row].size() ? rows[row][col] : std::string();
    }
};

inline CalcSheet RecalculateInCalc(const std::string& xlsx, const TempDir& work)
{
    CalcSheet s;
    const std::string profile = work / "calc_profile";
    std::filesystem::create_directories(profile + "/user");
    {
        std::ofstream reg(profile + "/user/registrymodifications.xcu");
        reg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
               "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
               "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
               "<item oor:path=\"/org.openoffice.Office.Calc/Formula/Load\">"
               "<prop oor:name=\"OOXMLRecalcMode\" oor:op=\"fuse\"><value>0</value></prop></item>\n"
               "</oor:items>\n";
    }
    const std::string outDir = work / "calc_out";
    std::filesystem::create_directories(outDir);
    // Comma, double quote, UTF-8 (76), from line 1; token 9 false: values
    // in full, not as the number formats show them.
    const std::string filter = "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false";
    const std::string cmd = "HOME=" + ShellQuote(work.Path()) + " timeout 300 soffice -env:UserInstallation=file://" +
                            profile + " --headless --norestore --nologo --convert-to " + ShellQuote(filter) +
                            " --outdir " + ShellQuote(outDir) + " " + ShellQuote(xlsx);
    const auto [rc, out] = RunCommand(cmd);
    const std::string csv = outDir + "/" + std::filesystem::path(xlsx).stem().string() + ".csv";
    std::ifstream in(csv, std::ios::binary);
    if (rc != 0 || !in) {
        s.error = "LibreOffice did not convert " + xlsx + " (" + std::to_string(rc) + "):\n" + out;
        return s;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    s.rows = ParseCsv(ss.str());
    return s;
}
