#!/usr/bin/env bash
# Sets up what the build needs from Debian's packages, builds Orvalis and runs every test.
#   ./test.sh            optimised build (preset "default")
#   ./test.sh asan       AddressSanitizer + UndefinedBehaviorSanitizer build
#   ./test.sh ci         optimised build with warnings as errors (the default when CI is set)
set -euo pipefail
cd "$(dirname "$0")"
default_preset=default
[ -n "${CI:-}" ] && default_preset=ci
preset="${1:-$default_preset}"

./tools/install-deps.sh

cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"

# As many tests at a time as there are cores for them (nproc follows taskset): more would only
# share the cores and bring each test nearer its time limit.
jobs="${CTEST_PARALLEL_LEVEL:-$(nproc)}"
log="build/$preset/ctest.log"
set +e
ctest --preset "$preset" --parallel "$jobs" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
set -e
passed=$(grep -oE '^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1 || true)
total=$(sed -nE 's/.* tests failed out of ([0-9]+).*/\1/p' "$log" | tail -n 1)
failed=$(sed -nE 's/.* ([0-9]+) tests failed out of.*/\1/p' "$log" | tail -n 1)
total=${total:-0}
failed=${failed:-0}
echo "${passed:-no test summary}"
echo "Summary: $((total - failed)) passed, ${failed} failed"
exit "$status"
