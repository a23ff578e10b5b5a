#!/usr/bin/env bash
# The thread tests under ThreadSanitizer: worker threads, the message loop,
# SendMessage across threads, message boxes from workers and the dialogs
# whose jobs run on workers (the tsan test preset's filter names them). Every
# report is a fault to fix: TSan stops the test at the first one.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
cmake --preset tsan
cmake --build --preset tsan
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" ctest --preset tsan
