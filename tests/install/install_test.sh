#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs the build into a temporary prefix and into a DESTDIR stage, checks that every file lands
# where the desktop expects it, and starts the installed game as a new player would.
# usage: install_test.sh CMAKE BUILD_DIR SOURCE_DIR CONFIGURED_PREFIX WITH_CONVERTER(0|1)
set -eu

cmake=$1 build=$2 source=$3 configured_prefix=$4 with_converter=$5
work=$(mktemp -d "${TMPDIR:-/tmp}/picswap-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

expect_file() {
  [ -f "$1" ] || fail "missing $1"
}

check_layout() {
  root=$1
  expect_file "$root/bin/picswap"
  [ -x "$root/bin/picswap" ] || fail "$root/bin/picswap is not executable"
  for name in TIT.grh tit.pal RIREZ.grh RIREZ.pal; do
    expect_file "$root/share/picswap/$name"
    cmp -s "$source/assets/$name" "$root/share/picswap/$name" || fail "share/picswap/$name differs from assets/"
  done
  expect_file "$root/share/man/man6/picswap.6"
  expect_file "$root/share/applications/picswap.desktop"
  expect_file "$root/share/metainfo/org.example.picswap.metainfo.xml"
  for size in 32 48 64 128 256; do
    icon="$root/share/icons/hicolor/${size}x${size}/apps/picswap.png"
    expect_file "$icon"
    cmp -s "$source/dist/icons/picswap-$size.png" "$icon" || fail "the ${size}x${size} icon differs from dist/icons/"
  done
  if [ "$with_converter" = 1 ]; then
    expect_file "$root/bin/picswap-convert"
    expect_file "$root/share/man/man6/picswap-convert.6"
  fi
}

# A new player: no data directory yet; --user-data makes it, copies the shipped pictures in and
# the game creates its score file there.
check_first_start() {
  root=$1
  home="$work/home"
  mkdir -p "$home"
  answers=$(printf 'settle\nkey Space\nsettle\nquit\n' |
    env -u XDG_DATA_HOME HOME="$home" "$root/bin/picswap" --user-data --headless) ||
    fail "the installed game did not exit 0"
  case $answers in
    *"exit 0"*) ;;
    *) fail "the installed game did not answer exit 0: $answers" ;;
  esac
  data="$home/.local/share/picswap"
  expect_file "$data/SCORE.DAT"
  for name in TIT.grh tit.pal RIREZ.grh RIREZ.pal; do
    cmp -s "$source/assets/$name" "$data/$name" || fail "$name was not copied into $data"
  done
  "$root/bin/picswap" --version | grep -q '^picswap ' || fail "picswap --version"
  "$root/bin/picswap" --help | grep -q -- '--user-data' || fail "picswap --help"
}

check_manual_pages() {
  root=$1
  if command -v groff >/dev/null 2>&1; then
    for page in "$root"/share/man/man6/*.6; do
      warnings=$(groff -man -ww -z "$page" 2>&1) || fail "groff failed on $page"
      [ -z "$warnings" ] || fail "groff warns about $page: $warnings"
    done
  fi
  # The installed page names the share directory this build reads its shipped pictures from.
  grep -q -- "$configured_prefix/share/picswap/" "$root/share/man/man6/picswap.6" ||
    fail "picswap.6 does not name $configured_prefix/share/picswap/"
}

check_desktop_entry() {
  entry="$1/share/applications/picswap.desktop"
  grep -q '^Exec=picswap --user-data$' "$entry" || fail "the desktop entry does not start picswap --user-data"
  grep -q '^Icon=picswap$' "$entry" || fail "the desktop entry does not name the icon picswap"
  if command -v desktop-file-validate >/dev/null 2>&1; then
    desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
  fi
}

prefix="$work/prefix"
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" || {
  cat "$work/install.log" >&2
  fail "cmake --install --prefix failed"
  exit 1
}
check_layout "$prefix"
check_first_start "$prefix"
check_manual_pages "$prefix"
check_desktop_entry "$prefix"

# Packagers stage the files under DESTDIR, at the prefix the build was configured with.
stage="$work/stage"
DESTDIR="$stage" "$cmake" --install "$build" >"$work/stage.log" || {
  cat "$work/stage.log" >&2
  fail "cmake --install with DESTDIR failed"
  exit 1
}
check_layout "$stage$configured_prefix"

if [ "$failures" -ne 0 ]; then
  echo "$failures installation checks failed" >&2
  exit 1
fi
echo "installation checks passed"
