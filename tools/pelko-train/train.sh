#!/usr/bin/env bash
# Makes Pelko's pattern tables again: games on the seed tables (the training before this one,
# plugins/pelko/data/PelkoSeedTables.cpp), a first least-squares fit to their positions, each
# seen by its side to move, then the positions relabelled by a deeper search on those first
# tables and the committed plugins/pelko/data/PelkoTables.cpp fitted to the new labels.
#   - 60000 games of the engine at the beginner's depth against itself and, two games in
#     three, against Rilo (4 % random moves after a random opening);
#   - 20000 games against Pipa (10 % random moves), a wipeout labelled 64 discs;
#   - the first fit to the games' final disc differences (perfect play from 14 empty squares);
#   - every position of more than 14 empty squares relabelled with half the game's result and
#     half the value of Pelko's search four plies deep on the first tables, in discs;
#   - both fits over the positions of 12 to 52 empty squares.
# About 30 minutes on the shared machine at load 15 to 25 (21 for the games on 2 threads, 4 for
# the relabelling on 3, 2.5 for each fit); the positions (some 920 MB) stay in the work folder
# given as the first argument.
#   tools/pelko-train/train.sh /tmp/pelko-train [build/default/bin]
# The games and the labels do not depend on the thread count; the fit sums in threads, so
# another thread count than the one below gives tables that may differ in a few entries.
set -euo pipefail
work="${1:?work folder}"
bin="${2:-build/default/bin}"
here="$(cd "$(dirname "$0")" && pwd)"
data="$here/../../plugins/pelko/data"
out="$data/PelkoTables.cpp"
seed="$data/PelkoSeedTables.cpp"
mkdir -p "$work"
train="$bin/pelko-train"
"$train" games --games 60000 --threads 3 --seed 21 --tables "$seed" --opponents srr --depth 2 \
    --data "$work/rilo.dat"
"$train" games --games 20000 --threads 3 --seed 42 --tables "$seed" --opponents p --depth 2 \
    --random 10 --wipeout64 --data "$work/pipa.dat"
cat "$work/rilo.dat" "$work/pipa.dat" > "$work/all.dat"
"$train" fit --data "$work/all.dat" --threads 2 --empties 12-52 --ridge 300 > "$work/first.cpp"
"$train" label --data "$work/all.dat" --out "$work/labelled.dat" --tables "$work/first.cpp" \
    --depth 4 --blend 50 --threads 3
"$train" fit --data "$work/labelled.dat" --threads 2 --empties 12-52 --ridge 300 > "$out.new"
mv "$out.new" "$out"
