#!/usr/bin/env bash
# Sets up what Orvalis needs from Debian's packages, builds it and starts the program.
# It needs a display; on a machine without one, run it as: xvfb-run -a ./run.sh
set -euo pipefail
cd "$(dirname "$0")"

./tools/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target orvalis rilo_btl pipa_btl nimbo_rvs

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: no display to show the window on; start it as: xvfb-run -a ./run.sh" >&2
  exit 1
fi
exec ./build/default/bin/orvalis "$@"
