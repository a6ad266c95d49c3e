#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer and UndefinedBehaviorSanitizer) and runs
# each for a bounded time, starting from its seeds in fuzz/corpus/<target>; prints the executions
# of each. A finding stops the run with the crashing input saved in the work folder.
#   scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]     (default 60 seconds, every target)
# Environment: FUZZ_BUILD (build folder, default build-fuzz), FUZZ_WORK (where the corpora grow
# and findings land, default FUZZ_BUILD/fuzz-work), FUZZ_SEED (a fixed random seed, so that a short
# run tries the same inputs every time).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
build=${FUZZ_BUILD:-build-fuzz}
work=${FUZZ_WORK:-$build/fuzz-work}
all_targets=(palette picture score_file name_entry command_parser image_decode convert_image)
targets=("${@:-${all_targets[@]}}")

CC=clang CXX=clang++ cmake -S . -B "$build" -DPICSWAP_FUZZ=ON -DPICSWAP_WITH_SDL=OFF \
  -DPICSWAP_TESTS=OFF -DPICSWAP_SANITIZE=address,undefined -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

# The targets write their data files in a folder of their own under TMPDIR: a memory file system
# when there is one, so that the score file's synchronisation costs nothing.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi

# The picture target needs inputs as long as a full screen; the others stay short.
max_len() {
  case $1 in
    picture) echo 70000 ;;
    image_decode | convert_image) echo 20000 ;;
    *) echo 4096 ;;
  esac
}

seed_option=()
if [ -n "${FUZZ_SEED:-}" ]; then
  seed_option=(-seed="$FUZZ_SEED")
fi

mkdir -p "$work"
work=$(cd "$work" && pwd)
status=0
for target in "${targets[@]}"; do
  corpus="$work/corpus/$target"
  mkdir -p "$corpus"
  log="$work/$target.log"
  if (cd "$work" && "$OLDPWD/$build/fuzz/fuzz_$target" "$corpus" "$OLDPWD/fuzz/corpus/$target" \
      -max_total_time="$seconds" -max_len="$(max_len "$target")" -rss_limit_mb=4096 \
      -print_final_stats=1 "${seed_option[@]}" >"$log" 2>&1); then
    result=ok
  else
    result="FINDING (see $log and $work/crash-*)"
    status=1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  printf '%-16s %12s executions in %ss  %s\n' "$target" "${runs:-?}" "$seconds" "$result"
done
exit $status
