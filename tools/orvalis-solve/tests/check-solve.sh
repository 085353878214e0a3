#!/bin/bash
# Runs orvalis-solve on a file of positions that carry their answers (every best move, then the
# exact value, as in the FFO files) and checks each printed best move and value: the move must be
# the first of the best moves in a1..h8 order. The answers stand in fields 3 and 4 of each line,
# or in fields K and K+1 with --column K (a file with the answers of several counts).
# Usage: check-solve.sh [--column K] TOOL FILE [OPTION...]
set -u
column=3
if [ "${1:-}" = --column ]; then column=$2; shift 2; fi
tool=$1 file=$2
shift 2
output=$("$tool" "$@" "$file") || { echo "orvalis-solve failed"; exit 1; }
echo "$output"
awk -v out="$output" -v column="$column" '
  function order(m) { return (substr(m, 2, 1) - 1) * 8 + index("abcdefgh", substr(m, 1, 1)) }
  BEGIN { n = split(out, lines, "\n"); for (i = 1; i <= n; ++i) { split(lines[i], f, " "); got[f[1]] = f[2] " " f[3] } }
  /^#/ || NF == 0 { next }
  {
    k = split($column, moves, ","); first = moves[1]
    for (i = 2; i <= k; ++i) if (order(moves[i]) < order(first)) first = moves[i]
    want = first " " $(column + 1); ++positions
    if (got[NR] != want) { print "line " NR ": expected " want ", got " got[NR]; bad = 1 }
  }
  END { if (!positions) { print "no positions"; bad = 1 } exit bad }' "$file"
