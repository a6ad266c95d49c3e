#!/usr/bin/env bash
# Installs the Debian packages picswap needs, by use:
#   scripts/install-deps.sh [play]   building, installing and running the game and the converter
#   scripts/install-deps.sh package  the above and what scripts/package.sh needs
#   scripts/install-deps.sh test     all of the above and the test tools (scripts/test.sh)
#   scripts/install-deps.sh bench    the first set and what bench/run_benchmarks.sh needs
# Each of the first three sets adds to the one before, so a player never gets a test tool. Add a
# package to the first set that needs it.
set -euo pipefail

use=${1:-play}

play_packages=(
  g++ make cmake
  libsdl2-dev libpng-dev libjpeg-dev
)
package_packages=(
  build-essential debhelper dpkg-dev lintian appstream
)
test_packages=(
  libgtest-dev libgmock-dev
  clang libclang-rt-14-dev
  xvfb xauth
  emscripten chromium nodejs
  python3
)
bench_packages=(
  xvfb xauth xdotool x11-utils imagemagick time jwm python3
)

case $use in
  play) packages=("${play_packages[@]}") ;;
  package) packages=("${play_packages[@]}" "${package_packages[@]}") ;;
  test) packages=("${play_packages[@]}" "${package_packages[@]}" "${test_packages[@]}") ;;
  bench) packages=("${play_packages[@]}" "${bench_packages[@]}") ;;
  *)
    echo "usage: $0 [play|package|test|bench]" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi
"${as_root[@]}" apt-get update
# Recommended packages are left out: what the game and the tests use is named above.
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
