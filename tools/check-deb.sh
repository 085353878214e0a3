#!/usr/bin/env bash
# Checks a Debian package of Orvalis made by tools/make-deb.sh:
#   tools/check-deb.sh DEB             desktop-file-validate, appstreamcli validate and lintian
#                                      (no errors or warnings) on the package's files, and no
#                                      maintainer scripts in it
#   tools/check-deb.sh --install DEB   then, as root, installs it with apt-get, runs the installed
#                                      `orvalis --version` without a display and starts the
#                                      program headless, checks the menu entry and the file types
#                                      were registered, and removes the package again, which must
#                                      leave no trace in dpkg's database (no state "rc")
# --install changes the machine (it is meant for a fresh CI machine) and refuses to touch an
# Orvalis package that was installed before.
set -euo pipefail

install=0
if [ "${1:-}" = "--install" ]; then install=1; shift; fi
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
  echo "Usage: tools/check-deb.sh [--install] orvalis_VERSION_ARCH.deb" >&2
  exit 1
fi
deb=$(realpath "$1")
version=$(dpkg-deb --field "$deb" Version)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

step() { printf '== %s\n' "$*"; }

dpkg-deb --extract "$deb" "$work/root"
step "desktop-file-validate"
desktop-file-validate "$work/root/usr/share/applications/orvalis.desktop"
step "appstreamcli validate"
appstreamcli validate --no-net "$work"/root/usr/share/metainfo/*.metainfo.xml
step "file types"
mkdir -p "$work/mime/packages"
cp "$work/root/usr/share/mime/packages/orvalis.xml" "$work/mime/packages/"
update-mime-database "$work/mime" 2>"$work/mime.log" || { cat "$work/mime.log" >&2; exit 1; }
grep -qx '50:application/x-orvalis-kif:\*\.kif' "$work/mime/globs2"
grep -qx '50:application/x-ggf:\*\.ggf' "$work/mime/globs2"
step "lintian"
lintian --fail-on error,warning "$deb"
step "no maintainer scripts"
dpkg-deb --control "$deb" "$work/control"
scripts=$(cd "$work/control" && ls | grep -Ev '^(control|md5sums|shlibs|triggers)$' || true)
if [ -n "$scripts" ]; then
  echo "check-deb.sh: the package has maintainer scripts:" $scripts >&2
  exit 1
fi

[ "$install" -eq 1 ] || exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "check-deb.sh: --install needs root" >&2
  exit 1
fi
# One check at a time on a machine: the package has one name.
exec 9>/var/lock/orvalis-check-deb.lock
flock 9
if dpkg-query -W -f='${Status}' orvalis 2>/dev/null | grep -q 'ok installed'; then
  echo "check-deb.sh: an orvalis package is installed already; not touching it" >&2
  exit 1
fi

remove() {
  step "apt-get remove"
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 remove -y -qq orvalis >/dev/null
}
trap 'remove; rm -rf "$work"' EXIT

step "apt-get install $deb"
DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "$deb" >/dev/null

step "orvalis --version"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM /usr/games/orvalis --version)
echo "$out"
[ "$out" = "Orvalis $version" ]

step "start headless"
mkdir -m 700 "$work/config" "$work/runtime"
XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
  ORVALIS_QUIT_AFTER_MS=1500 timeout 60 /usr/games/orvalis

step "menu entry and file types"
desktop-file-validate /usr/share/applications/orvalis.desktop
grep -q '^application/x-ggf=.*orvalis\.desktop' /usr/share/applications/mimeinfo.cache
grep -q '^application/x-orvalis-kif=.*orvalis\.desktop' /usr/share/applications/mimeinfo.cache
grep -qx 'application/x-ggf' /usr/share/mime/types

trap 'rm -rf "$work"' EXIT
remove
if [ -e /usr/lib/games/orvalis ] || [ -e /usr/games/orvalis ]; then
  echo "check-deb.sh: files of the package are left after its removal" >&2
  exit 1
fi
# A plain remove, not a purge, must already leave the package unknown to dpkg ("rc" would mean
# configuration files or a postrm script stayed behind).
state=$(dpkg-query -W -f='${db:Status-Abbrev}' orvalis 2>/dev/null || true)
if [ -n "$state" ] && [ "${state%% *}" != "un" ]; then
  echo "check-deb.sh: after apt-get remove, dpkg still lists orvalis as \"$state\"" >&2
  exit 1
fi
echo "check-deb.sh: $(basename "$deb") installs, starts and is removed cleanly"
