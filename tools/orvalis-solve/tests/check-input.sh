#!/bin/bash
# The input orvalis-solve accepts and refuses: the ";" after the side to move (FFO and OBF files),
# a byte-order mark, a folder or a missing file instead of a file of positions, positions above
# --max-empties, and a bad --rule. Each case gives the exit status and a pattern that the output
# (standard output and error together) must hold. Usage: check-input.sh TOOL
set -u
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# 10 empty squares, g2 +20 under every count; 40 empty squares.
small=OOOO-O--X-OOXO---OOXXXOXOOXOXO-OOXOXXXO-XXXXOOOOXXOOXXO-XXXXXXXO
large=-------X---O-O-X---OOOOX---OOO----OOOOX--OOOOO-X----O-----------
printf '\xEF\xBB\xBF%s X;\n%s X; g2:+20; b2:+0;\n%s X ;\n' $small $small $small > "$work/obf.txt"
printf '%s X\n%s X\n' $large $small > "$work/large.txt"
mkdir "$work/folder"

bad=0
check() {  # what, expected status, pattern, command...
    local what=$1 status=$2 pattern=$3
    shift 3
    local output got
    output=$("$@" 2>&1)
    got=$?
    if [ "$got" != "$status" ] || ! grep -Eq -- "$pattern" <<<"$output"; then
        echo "FAILED: $what (status $got, expected $status; pattern $pattern):"
        echo "$output"
        bad=1
    fi
}
line="g2 \+20 nodes [0-9]+ "
check "';' after the side and a byte-order mark" 0 \
    "^1 $line.*"$'\n'"2 $line.*"$'\n'"3 $line.*"$'\n'"total 3 positions" \
    "$tool" --threads 1 "$work/obf.txt"
check "a folder given as the file" 1 "^orvalis-solve: .*folder is a folder, not a file of positions$" \
    "$tool" "$work/folder"
check "a folder as standard input" 1 "cannot read standard input" \
    bash -c '"$0" --threads 1 < "$1"' "$tool" "$work/folder"
check "a missing file" 1 "^orvalis-solve: cannot read .*missing.txt: No such file or directory$" \
    "$tool" "$work/missing.txt"
check "40 empty squares are refused by default, the next line solved" 1 \
    "line 1: 40 empty squares, more than --max-empties 36 .*"$'\n'"2 $line.*"$'\n'"total 1 positions" \
    "$tool" --threads 1 "$work/large.txt"
check "--max-empties below the position" 1 "line 1: 10 empty squares, more than --max-empties 9" \
    bash -c 'echo "$1 X" | "$0" --threads 1 --max-empties 9' "$tool" $small
check "--max-empties at the position" 0 "^1 $line" \
    bash -c 'echo "$1 X" | "$0" --threads 1 --max-empties 10' "$tool" $small
check "a bad --max-empties" 1 "bad value for --max-empties" "$tool" --max-empties 65
check "a bad --rule" 1 "bad value for --rule" "$tool" --rule dutch "$work/obf.txt"
check "the rule in capitals, named in the total" 0 "total 3 positions .* rule american$" \
    "$tool" --threads 1 --rule American "$work/obf.txt"
exit $bad
