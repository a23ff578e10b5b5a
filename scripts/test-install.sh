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
#include "util/PointArray.h"
#include <cstdio>
int main() {
    CDPointArray a;
    a.Add(CDPoint(3, 4));
    CMemFile f;
    { CArchive ar(&f, CArchive::store); a.Serialize(ar); }
    std::printf("%g %llu\n", a.GetAt(0)->GetLength(), static_cast<unsigned long long>(f.GetLength()));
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
g++ -std=c++20 "$work/host.cpp" -o "$work/host-pc" $(PKG_CONFIG_PATH="$prefix/lib/pkgconfig" pkg-config --cflags --libs korvane)
"$work/host-pc"
echo "install check passed"
