#!/usr/bin/env bash
# Builds the library and the sample host (nothing else) and runs the host on
# its built-in example bridge. An optional argument is the path of the
# project archive it writes.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh sample
cmake --preset sample >/dev/null
cmake --build --preset sample
out=${1:-build/sample_bridge.kvn}
./build/examples/sample_host "$out"
