#!/usr/bin/env bash
# Makes Pelko's pattern tables again, round by round: each round's games are played on the
# tables the round before fitted (the first on the naive ones), and the last round's fit is the
# committed plugins/pelko/core/PelkoTables.cpp. About 35 minutes on 6 threads; the positions
# (some 600 MB a round) stay in the work folder given as the first argument.
#   tools/pelko-train/train.sh /tmp/pelko-train [build/default/bin]
# The fit sums in threads: other thread counts than those below give tables that may differ
# in a few entries.
set -euo pipefail
work="${1:?work folder}"
bin="${2:-build/default/bin}"
out="$(pwd)/plugins/pelko/core/PelkoTables.cpp"
mkdir -p "$work"
train="$bin/pelko-train"
"$train" games --seed 1 --threads 6 --data "$work/round1.dat"
"$train" fit --data "$work/round1.dat" --threads 6 > "$work/round1.cpp"
"$train" games --seed 2 --threads 6 --tables "$work/round1.cpp" --data "$work/round2.dat"
"$train" fit --data "$work/round2.dat" --threads 6 > "$work/round2.cpp"
"$train" games --seed 3 --threads 6 --random 0 --tables "$work/round2.cpp" --data "$work/round3.dat"
"$train" fit --data "$work/round3.dat" --threads 6 --empties 12-54 > "$work/round3.cpp"
"$train" games --seed 4 --threads 6 --random 0 --mixed --tables "$work/round3.cpp" \
    --data "$work/round4.dat"
"$train" fit --data "$work/round4.dat" --threads 3 --empties 12-54 --unit 50 > "$out"
