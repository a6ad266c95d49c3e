#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package, installs it with apt-get as a player would, starts the installed game
# headless with a new home directory, purges the package and checks that the system holds the same
# files as before. Needs root (or sudo); scripts/test.sh runs it.
# usage: tests/package/package_test.sh
set -euo pipefail
cd "$(dirname "$0")/../.."

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi
if dpkg-query -W -f='${Status}' picswap 2>/dev/null | grep -q "install ok installed"; then
  echo "package_test: picswap is installed on this machine; the test leaves it alone and skips"
  exit 0
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/picswap-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
# apt reads a local package as its own unprivileged user.
chmod 755 "$work"
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

built=$(bash scripts/package.sh | tail -n 1)
deb="$work/$(basename "$built")"
cp "$built" "$deb"
chmod 644 "$deb"

# The files the system holds where packages install, and the package database's own files.
system_files() {
  local places=()
  for place in /usr /etc /opt /var/games /var/lib/dpkg/info /var/lib/dpkg/alternatives; do
    [ -d "$place" ] && places+=("$place")
  done
  find "${places[@]}" -xdev | sort
}

system_files >"$work/before"
(cd "$work" && "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "./$(basename "$deb")")

dpkg-query -W -f='${Status}' picswap | grep -q "install ok installed" || fail "picswap is not installed"
for file in /usr/games/picswap /usr/games/picswap-convert /usr/share/picswap/RIREZ.grh \
  /usr/share/applications/picswap.desktop /usr/share/metainfo/org.example.picswap.metainfo.xml \
  /usr/share/man/man6/picswap.6.gz /usr/share/man/man6/picswap-convert.6.gz \
  /usr/share/doc/picswap/copyright; do
  [ -f "$file" ] || fail "the package did not install $file"
done
grep -q "^License: Expat" /usr/share/doc/picswap/copyright || fail "the copyright file names no MIT (Expat) licence"
grep -q "^License: public-domain" /usr/share/doc/picswap/copyright || fail "the copyright file names no font licence"
appstreamcli validate --no-net /usr/share/metainfo/org.example.picswap.metainfo.xml >/dev/null ||
  fail "the installed AppStream entry does not validate"
for program in /usr/games/picswap /usr/games/picswap-convert; do
  if ldd "$program" | grep -q "not found"; then
    fail "$program needs a library the package's dependencies did not bring"
  fi
done

# A new player: no data directory; --user-data makes it, copies the shipped pictures in and the
# game creates its score file there.
home="$work/home"
mkdir "$home"
answers=$(printf 'settle\nkey Space\nsettle\nquit\n' |
  env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" /usr/games/picswap --user-data --headless) ||
  fail "the installed game did not exit 0"
case $answers in
  *"exit 0"*) ;;
  *) fail "the installed game did not answer exit 0: $answers" ;;
esac
data="$home/.local/share/picswap"
[ -f "$data/SCORE.DAT" ] || fail "the installed game made no $data/SCORE.DAT"
for name in TIT.grh tit.pal RIREZ.grh RIREZ.pal; do
  cmp -s "assets/$name" "$data/$name" || fail "$name was not copied into $data"
done

"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q picswap
if dpkg-query -W -f='${Status}' picswap 2>/dev/null | grep -q "installed"; then
  fail "picswap is still installed after the purge"
fi
system_files >"$work/after"
if ! diff "$work/before" "$work/after" >"$work/left"; then
  fail "installing and purging changed the system's files:"
  cat "$work/left" >&2
fi

if [ "$failures" -ne 0 ]; then
  echo "package_test: $failures failure(s)" >&2
  exit 1
fi
echo "package_test: built, installed, started and purged $(basename "$deb")"
