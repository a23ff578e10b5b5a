#!/usr/bin/env bash
# Installs the built library into a scratch prefix and builds a tiny host
# against it twice: through find_package(korvane) and through pkg-config.
set -euo pipefail
cd "$(dirname "$0")/.."
prefix=$(mktemp -d)
work=$(mktemp -d)
trap 'rm -rf "$prefix" "$work"' EXIT
cmake --install build --prefix "$prefix" >/dev/null
cat > "$work/host.cpp" <<'CPP'
#include "platform/report/XLControl.h"
#include "util/PointArray.h"
#include <cstdio>
int main(int argc, char** argv) {
    // The report library's workbook, written through libxlsxwriter.
    CXLControl xl;
    xl.NewXL();
    xl.SetXL(0, 0, 2, "0.0", "1.5", 0);
    xl.SaveAs(CString(argv[0]) + ".xlsx", 1);
    CDPointArray a;
    a.Add(CDPoint(3, 4));
    CMemFile f;
    { CArchive ar(&f, CArchive::store); a.Serialize(ar); }
    std::printf("%g %llu\n", a.GetAt(0)->GetLength(), static_cast<unsigned long long>(f.GetLength()));
    (void)argc;
    return f.GetLength() == 20 ? 0 : 1;
}
CPP
cat > "$work/CMakeLists.txt" <<'CM'
cmake_minimum_required(VERSION 3.25)
project(host CXX)
set(CMAKE_CXX_STANDARD 20)
find_package(korvane REQUIRED)
add_executable(host host.cpp)
target_compile_options(host PRIVATE -fexec-charset=CP949)
target_link_libraries(host PRIVATE korvane::korvane)
CM
cmake -S "$work" -B "$work/build" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/build" >/dev/null
"$work/build/host"
[ -s "$work/build/host.xlsx" ]
g++ -std=c++20 "$work/host.cpp" -o "$work/host-pc" $(PKG_CONFIG_PATH="$prefix/lib/pkgconfig" pkg-config --cflags --libs korvane)
"$work/host-pc"
[ -s "$work/host-pc.xlsx" ]
echo "install check passed"
