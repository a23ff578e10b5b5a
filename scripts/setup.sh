#!/usr/bin/env bash
# Installs what a build needs when it is missing (Debian packages).
#   bash scripts/setup.sh sample   what the library and the sample host need:
#                                  the compiler, CMake, make, pkg-config,
#                                  libxlsxwriter and zlib
#   bash scripts/setup.sh test     that, and what the tests and benchmarks use:
#                                  GoogleTest, Google Benchmark, rsvg-convert,
#                                  a Korean font, LibreOffice Calc and openpyxl
# With no argument it installs the test set.
set -euo pipefail
what=${1:-test}
case "$what" in
  sample|test) ;;
  *) echo "usage: $0 [sample|test]" >&2; exit 2 ;;
esac
need=()
command -v cmake >/dev/null 2>&1 || need+=(cmake)
command -v g++ >/dev/null 2>&1 || need+=(g++)
command -v make >/dev/null 2>&1 || need+=(make)
command -v pkg-config >/dev/null 2>&1 || need+=(pkg-config)
# The report library writes workbooks with libxlsxwriter, which links
# against zlib (its pkg-config file names -lz; its -dev package does not
# bring zlib's).
[ -f /usr/include/xlsxwriter.h ] || need+=(libxlsxwriter-dev)
[ -f /usr/include/zlib.h ] || need+=(zlib1g-dev)
if [ "$what" = test ]; then
  [ -f /usr/include/gtest/gtest.h ] || need+=(libgtest-dev)
  [ -f /usr/include/gmock/gmock.h ] || need+=(libgmock-dev)
  [ -f /usr/include/benchmark/benchmark.h ] || need+=(libbenchmark-dev)
  # The tests render every SVG drawing they write with a real renderer.
  command -v rsvg-convert >/dev/null 2>&1 || need+=(librsvg2-bin)
  # A Korean font, so that the rendered drawings and workbooks show their texts.
  [ -d /usr/share/fonts/truetype/nanum ] || need+=(fonts-nanum)
  # The tests open the workbooks in LibreOffice Calc (headless) and read them
  # with openpyxl.
  command -v soffice >/dev/null 2>&1 || need+=(libreoffice-calc-nogui)
  /usr/bin/python3 -c 'import openpyxl' >/dev/null 2>&1 || need+=(python3-openpyxl)
fi
if [ ${#need[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${need[@]}"
fi
