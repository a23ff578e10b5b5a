#!/usr/bin/env bash
# Builds the library and runs the sample host on its built-in example bridge.
# An optional argument is the path of the project archive it writes.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target sample_host
out=${1:-build/sample_bridge.kvn}
./build/examples/sample_host "$out"
