#!/usr/bin/env bash
# Builds the Debian package of Orvalis, build/package/orvalis_<version>_amd64.deb, and prints
# its path: the preset "package" (optimised and hardened, no tests, the program linked from
# /usr/games), then CPack. tools/check-deb.sh checks the result.
set -euo pipefail
cd "$(dirname "$0")/.."

./tools/install-deps.sh
cmake --preset package >/dev/null
cmake --build --preset package >&2
rm -f build/package/orvalis_*.deb
cpack --preset package >&2
ls build/package/orvalis_*_*.deb
