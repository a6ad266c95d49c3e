#!/usr/bin/env bash
# Installs what picswap needs, builds it and runs every test: a plain build, the browser edition's
# tests, the Debian package's test, then the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, every fuzz target for 20 seconds, then the timer tests under
# ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh test
jobs=$(nproc)

# Configures DIR with the arguments after PATTERN, builds it (only the targets in $targets when a
# call sets it) and runs the tests whose names match PATTERN (all of them when it is empty).
build_and_test() {
  local dir=$1 pattern=$2
  shift 2
  cmake -S . -B "$dir" "$@" >/dev/null
  # shellcheck disable=SC2086 # a list of target names
  cmake --build "$dir" -j"$jobs" ${targets:+--target $targets}
  ctest --test-dir "$dir" --output-on-failure -j"$jobs" ${pattern:+-R "$pattern"}
}

build_and_test build "" -DCMAKE_BUILD_TYPE=RelWithDebInfo
bash scripts/test-web.sh
# The Debian package: built, checked by lintian, installed, started and purged again.
bash tests/package/package_test.sh
build_and_test build-asan "" -DCMAKE_BUILD_TYPE=Debug -DPICSWAP_SANITIZE=address,undefined
# The fuzz targets (clang and libFuzzer), each run briefly from its seeds so that a regression
# in the handling of bad input shows (with a fixed seed, so the run is the same every time);
# scripts/fuzz.sh runs them longer on demand.
FUZZ_SEED=1 bash scripts/fuzz.sh 20
thread_tests=$(find tests -name '*_thread_test.cpp' -exec basename {} .cpp \;)
targets=$thread_tests build_and_test build-tsan "_thread_test" -DCMAKE_BUILD_TYPE=Debug -DPICSWAP_SANITIZE=thread \
  -DPICSWAP_WITH_SDL=OFF
