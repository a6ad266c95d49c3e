#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Measures picswap-convert on large photos: the time and the peak memory (maximum resident set
# size) of converting a 16-megapixel and a 268-megapixel (16384 x 16384) photo, as PNG and JPEG.
# The photos are written at run time (they are hundreds of megabytes) and removed afterwards.
#
#   bash bench/convert_photos.sh [BUILD_DIR]
#
# Without BUILD_DIR it configures and builds build-bench (Release); it needs /usr/bin/time
# (Debian: time). BENCH_PHOTO_DIR: where the photos are written (default: a folder under TMPDIR).
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$repo/build-bench}
if [ -z "${1:-}" ]; then
  cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPICSWAP_TESTS=OFF >/dev/null
fi
nice cmake --build "$build" -j2 --target picswap-convert bench_make_photo >/dev/null
convert=$build/tools/convert/picswap-convert
make_photo=$build/bench/bench_make_photo

work=$(mktemp -d "${BENCH_PHOTO_DIR:-${TMPDIR:-/tmp}}/picswap-convert-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

# photo name, width, height, extra argument of bench_make_photo
photos=(
  "16-megapixel.png 4896 3264"
  "16-megapixel.jpg 4896 3264"
  "268-megapixel.png 16384 16384"
  "268-megapixel-16-bit.png 16384 16384 16"
  "268-megapixel.jpg 16384 16384"
)

printf '%-26s %10s %10s %12s\n' photo "file MB" seconds "peak MB"
for entry in "${photos[@]}"; do
  read -r name width height depth <<<"$entry"
  "$make_photo" "$work/$name" "$width" "$height" ${depth:-}
  size_mb=$(( $(stat -c %s "$work/$name") / 1000000 ))
  /usr/bin/time -f '%e %M' -o "$work/time.txt" "$convert" "$work/$name" --out "$work" >/dev/null 2>&1
  read -r seconds peak_kb <"$work/time.txt"
  printf '%-26s %10s %10s %12s\n' "$name" "$size_mb" "$seconds" "$(( peak_kb / 1024 ))"
  rm -f "$work/$name"
done
