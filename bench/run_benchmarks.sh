#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Measures how fast picswap is and what it costs while it waits, and prints the figures side by
# side in one table.
#
#   bash bench/run_benchmarks.sh [BUILD_DIR]
#
# Without BUILD_DIR it configures and builds build-bench in the repository (Release, with the
# window); a BUILD_DIR is used as it is, and only targets missing there are built. It needs Xvfb,
# xdotool, xwininfo, ImageMagick's import, /usr/bin/time, python3, and jwm for full screen
# (Debian: xvfb xdotool x11-utils imagemagick time python3 jwm).
#
# Environment: BENCH_SECONDS, the CPU sample of each waiting state (default 10 s);
# BENCH_GESTURES, the moves, clicks and keys whose effect is timed (default 40); BENCH_CLICK_HOLD,
# how long a click holds the button (default 0.1 s); BENCH_LAUNCHES, the launches whose first
# frame is timed (default 7); BENCH_KEEP=1 keeps the working directory with the traces;
# BENCH_BASELINE=DIR, the build directory of an earlier revision (its picswap), whose window host
# is measured first in the same run and shown beside in a column "Before". SDL_* variables reach
# the window host (e.g. SDL_RENDER_DRIVER). The window host plays its sound into a file through
# SDL's disk audio driver, whose capture gives the tone lengths.
#
# This script only runs and drives the programs and writes down what it sees into the working
# directory; bench/figures.py reads that directory and prints the table, so a kept directory can
# be read again later (python3 bench/figures.py WORKDIR). The baseline's window host is recorded in
# WORKDIR/baseline as the current one is in WORKDIR.
set -Eeuo pipefail
trap 'echo "run_benchmarks.sh: line $LINENO failed: $BASH_COMMAND" >&2' ERR

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
figures=$repo/bench/figures.py
sample_seconds=${BENCH_SECONDS:-10}
gestures=${BENCH_GESTURES:-40}
click_hold=${BENCH_CLICK_HOLD:-0.1}
launches=${BENCH_LAUNCHES:-7}
targets=(picswap bench_tone_pacing bench_headless_game bench_launch_stamp bench_sdl_trace_probe
  bench_tone_capture)

main() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/picswap-bench.XXXXXX")
  trap cleanup EXIT
  mkdir "$work/machine"
  cp /proc/loadavg "$work/machine/loadavg"
  build "${1:-}"
  note_settings
  measure_headless_game
  measure_tone_pacing
  if [ -n "${BENCH_BASELINE:-}" ]; then
    echo "Baseline: $(cd "$BENCH_BASELINE" && pwd)/picswap" >&2
    measure_window "$work/baseline" "$(cd "$BENCH_BASELINE" && pwd)/picswap"
  fi
  measure_window "$work" "$build_dir/picswap"
  note_machine
  python3 "$figures" "$work"
}

# Builds what is needed; a build directory given as argument is taken as it is, and only what is
# missing there is built.
build() {
  local wanted=("${targets[@]}")
  if [ -n "$1" ]; then
    build_dir=$(cd "$1" && pwd)
    wanted=()
    local target
    for target in "${targets[@]}"; do
      [ -e "$(target_file "$target")" ] || wanted+=("$target")
    done
  else
    build_dir=$repo/build-bench
    cmake -S "$repo" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DPICSWAP_WITH_SDL=ON \
      -DPICSWAP_TESTS=OFF >/dev/null
  fi
  picswap=$build_dir/picswap
  bench=$build_dir/bench
  [ ${#wanted[@]} -gt 0 ] || return 0
  echo "Building ${wanted[*]} in $build_dir ..." >&2
  cmake --build "$build_dir" -j2 --target "${wanted[@]}" >"$build_dir/bench-build.log" 2>&1 || {
    tail -n 30 "$build_dir/bench-build.log" >&2
    exit 1
  }
}

target_file() {
  case $1 in
    picswap) echo "$build_dir/picswap" ;;
    bench_sdl_trace_probe) echo "$build_dir/bench/libbench_sdl_trace_probe.so" ;;
    *) echo "$build_dir/bench/$1" ;;
  esac
}

cleanup() {
  local pid
  for pid in "${picswap_pid:-}" "${wm_pid:-}" "${xvfb_pid:-}" "${big_xvfb_pid:-}"; do
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  done
  if [ -n "${BENCH_KEEP:-}" ]; then
    echo "Kept $work" >&2
  else
    rm -rf "$work"
  fi
}

# The run's settings, "name=value" a line, and the SDL variables the window host sees.
note_settings() {
  {
    echo "seconds=$sample_seconds"
    echo "gestures=$gestures"
    echo "click_hold=$click_hold"
    echo "launches=$launches"
    echo "baseline=${BENCH_BASELINE:-}"
  } >"$work/settings"
  env | grep '^SDL_' >"$work/sdl-env" || true
}

# What the table's heading says of the machine, as the system gives it.
note_machine() {
  local dir=$work/machine
  cp /proc/cpuinfo "$dir/cpuinfo"
  cp /etc/os-release "$dir/os-release"
  nproc >"$dir/nproc"
  uname -r >"$dir/kernel"
  sdl2-config --version >"$dir/sdl" 2>/dev/null || : >"$dir/sdl"
  getconf CLK_TCK >"$dir/clock-ticks"
  date -u +%Y-%m-%d >"$dir/date"
}

# A fresh data directory $1 with the shipped pictures and no score file.
data_dir() {
  mkdir -p "$1"
  cp "$repo"/assets/* "$1"/
  echo "$1"
}

# --- A whole game on the headless host -----------------------------------------------------------

measure_headless_game() {
  echo "Headless game ..." >&2
  local dir script=$work/game.commands
  dir=$(data_dir "$work/headless")
  "$bench/bench_headless_game" "$dir" "$script" >"$work/headless-game.out" || {
    cat "$work/headless-game.out" >&2
    echo "bench_headless_game: the scripted game went wrong" >&2
    exit 1
  }

  # The same commands through the real program over pipes: the virtual clock makes it the very
  # same game, so the virtual time is the same.
  local replay_dir answers=$work/replay.answers
  replay_dir=$(data_dir "$work/replay")
  # The script's board dumps are written where the program runs: in its data directory.
  (cd "$replay_dir" && /usr/bin/time -f "%e %M" -o "$work/replay.time" \
    "$picswap" --headless --data-dir "$replay_dir" <"$script" >"$answers")
  if [ "$(tail -n 1 "$answers")" != "exit 0" ] || grep -q -e '^error' -e '^timeout' "$answers"; then
    echo "picswap --headless: the replayed game went wrong" >&2
    exit 1
  fi
  # /usr/bin/time gives wall seconds in hundredths only: time the replay again ourselves, in ns.
  local begin end replay2_dir
  replay2_dir=$(data_dir "$work/replay2")
  begin=$(date +%s%N)
  (cd "$replay2_dir" && "$picswap" --headless --data-dir "$replay2_dir" <"$script" \
    >/dev/null)
  end=$(date +%s%N)
  echo "$begin $end" >"$work/replay.wall"
}

measure_tone_pacing() {
  echo "Tone pacing ..." >&2
  "$bench/bench_tone_pacing" 3 >"$work/tone-pacing.out"
}

# --- The window host under Xvfb --------------------------------------------------------------------

start_xvfb() {
  [ -n "${xvfb_pid:-}" ] && return
  start_x_server 1280x1024
  xvfb_pid=$started_pid
  export DISPLAY=$started_display
}

# An X server of the screen size $1 on a free display; its process in started_pid, its name in
# started_display.
start_x_server() {
  local n
  for n in $(seq 91 119); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
  done
  Xvfb ":$n" -screen 0 "$1x24" -nolisten tcp >"$work/xvfb-$1.log" 2>&1 &
  started_pid=$!
  started_display=":$n"
  for _ in $(seq 50); do
    DISPLAY=$started_display xwininfo -root >/dev/null 2>&1 && return
    sleep 0.1
  done
  echo "Xvfb did not start" >&2
  exit 1
}

# The window host's CPU ticks, read before and after a sample of $2 seconds (or BENCH_SECONDS):
# the process's stat (all threads, also those that ended) and each thread's, into cpu/STATE/.
sample_cpu() {
  local dir=$run/cpu/$1 seconds=${2:-$sample_seconds}
  mkdir -p "$dir"
  echo "$seconds" >"$dir/seconds"
  # A thread may end while it is being read (the one that opens the audio device).
  cat /proc/"$picswap_pid"/task/*/stat >"$dir/threads.before" 2>/dev/null || true
  cp "/proc/$picswap_pid/stat" "$dir/process.before"
  sleep "$seconds"
  cp "/proc/$picswap_pid/stat" "$dir/process.after"
  cat /proc/"$picswap_pid"/task/*/stat >"$dir/threads.after" 2>/dev/null || true
}

# Window coordinates of the centre of a board square (column 0-13, row 0-7): the 320 x 200 frame
# fills the window's 4:3 picture, which fills the window here.
square_point() {
  local width=$1 height=$2 column=$3 row=$4
  echo "$(((20 + 20 * column + 10) * width / 320)) $(((20 + 20 * row + 10) * height / 200))"
}

move_to_square() {
  # shellcheck disable=SC2046
  xdotool mousemove --window "$window" $(square_point "$window_width" "$window_height" "$1" "$2")
}

# The window host shows the title picture; the moment the window shows anything but black is seen
# from outside by polling. first-picture gets the launch's moment, that moment (both in µs) and the
# number of screenshots taken.
watch_first_picture() {
  local launched_us=$1 id="" deadline=$((SECONDS + 20))
  # A window that goes away while xwininfo walks the tree (an earlier launch's) makes it fail: try
  # again.
  while [ -z "$id" ] && [ $SECONDS -lt $deadline ]; do
    id=$({ xwininfo -root -tree 2>/dev/null || true; } |
      awk '/"picswap": \("picswap"/ { id = $1 } END { print id }')
  done
  local mean=0 looks=0
  while [ -n "$id" ] && [ $SECONDS -lt $deadline ] &&
    awk -v m="$mean" 'BEGIN { exit !(m < 0.01) }'; do
    mean=$(import -silent -window "$id" -colorspace gray -format '%[fx:mean]' info: 2>/dev/null ||
      echo 0)
    looks=$((looks + 1))
  done
  if [ $SECONDS -ge $deadline ]; then
    echo "The window host showed no picture within 20 s; its output:" >&2
    cat "$run/window.out" >&2
    exit 1
  fi
  echo "$launched_us ${EPOCHREALTIME/./} $looks" >"$run/first-picture"
}

launch_window_host() {
  local dir
  dir=$(data_dir "$run/window")
  xdotool mousemove 640 512
  local launched_us=${EPOCHREALTIME/./}
  # The probe notes frames and input from outside the program, should the host write no trace.
  rm -f "$run/audio.raw"
  (cd "$dir" && SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$run/audio.raw PICSWAP_TRACE=$run/trace.txt \
    LD_PRELOAD=$bench/libbench_sdl_trace_probe.so PICSWAP_PROBE_TRACE=$run/probe.txt \
    exec "$bench/bench_launch_stamp" "$run/launch.txt" "$picswap" --data-dir "$dir" \
    </dev/null >"$run/window.out" 2>&1) &
  picswap_pid=$!
  watch_first_picture "$launched_us"
  window=$(xdotool search --sync --name '^picswap$' | head -n 1)
  xdotool getwindowgeometry --shell "$window" >"$run/window.geometry"
  window_width=$(sed -n 's/^WIDTH=//p' "$run/window.geometry")
  window_height=$(sed -n 's/^HEIGHT=//p' "$run/window.geometry")
  xdotool windowfocus --sync "$window"
}

# Waits so long that tones have ended and a gesture's effect has been shown.
pause() { sleep "${1:-0.8}"; }

# A click held as long as a player holds it: a press and release in one instant can fall between
# two readings of the buttons, and the program would miss it.
click() {
  xdotool mousedown 1
  sleep "$click_hold"
  xdotool mouseup 1
}

# Marks on the trace's clock that a timed gesture of this kind comes next.
mark() {
  "$bench/bench_launch_stamp" "$run/mark.tmp" true
  echo "$(cut -d ' ' -f 1 "$run/mark.tmp") $1" >>"$run/marks.txt"
}

# Pointer moves, clicks and keys whose effect is timed: a pick and a drop of a square, then the
# cheat view opened with C and closed with a key. Spaced so that no tone paces the program.
timed_gestures() {
  local n=0
  while [ "$n" -lt "$gestures" ]; do
    mark move
    move_to_square $((n % 14)) $((n % 8))
    pause 0.3
    mark pick
    click
    pause
    mark move
    move_to_square $(((n + 5) % 14)) $(((n + 3) % 8))
    pause 0.3
    drop_and_check
    n=$((n + 6))
  done
}

# Drops the picked square with a click, then opens and closes the cheat view. C opens it only when
# the drop was taken; otherwise the square is still picked, C waits in the type-ahead to be
# discarded, its mark becomes "lost", and the square is dropped with another click.
drop_and_check() {
  mark drop
  click
  pause
  mark cheat-key
  local since
  since=$(tail -n 1 "$run/marks.txt" | cut -d ' ' -f 1)
  xdotool key c
  pause
  if python3 "$figures" --presented-since "$since" "$run"; then
    mark closing-key
    xdotool key space
    pause
  else
    sed -i '$ s/ cheat-key$/ lost/' "$run/marks.txt"
    mark drop
    click
    pause
  fi
}

# The window host of the build whose picswap is $2, recorded into the directory $1.
measure_window() {
  run=$1 picswap=$2
  mkdir -p "$run"
  echo "Window host under Xvfb ($sample_seconds s a waiting state) ..." >&2
  start_xvfb
  measure_first_frames
  launch_window_host
  pause 2
  sample_cpu title
  mark title-key
  xdotool key space
  pause 1.5
  sample_cpu menu
  xdotool key Return
  # The puzzle palette's tones and the scramble's 80 take 4 s from the key.
  sample_cpu tones 3.5
  pause 1.5
  # The capture of the opening tones: the device writes it afresh each time it opens again.
  cp "$run/audio.raw" "$run/audio-start.raw" 2>/dev/null || : >"$run/audio-start.raw"
  sample_cpu play
  move_to_square 3 3
  pause 0.3
  click
  pause
  move_to_square 8 5
  pause
  sample_cpu preview
  drop_and_check
  timed_gestures
  cp "/proc/$picswap_pid/status" "$run/window.status"
  kill "$picswap_pid"
  wait "$picswap_pid" 2>/dev/null || true
  picswap_pid=
  "$bench/bench_tone_capture" "$run/audio-start.raw" >"$run/tone-capture.out" || true
  measure_full_screen
}

# Full screen on a 3840 x 2160 desktop, under a window manager that honours the request (jwm):
# the menu, the puzzle's start (whose palette changes redraw the whole picture) and the cheat view
# opened and closed six times, after a mark at the title key. The window's settings go to a
# directory of their own, so that no later launch starts full screen.
measure_full_screen() {
  local size=3840x2160 dir pid
  echo "Full screen at $size ..." >&2
  echo "$size" >"$run/full-screen.desktop"
  start_x_server $size
  big_xvfb_pid=$started_pid
  : >"$run/full-screen.wm"
  if command -v jwm >/dev/null; then
    DISPLAY=$started_display jwm >/dev/null 2>&1 &
    wm_pid=$!
    echo jwm >"$run/full-screen.wm"
    sleep 1
  fi
  dir=$(data_dir "$run/full-screen")
  (cd "$dir" && DISPLAY=$started_display SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME=$dir/config \
    PICSWAP_TRACE=$run/full-screen.trace \
    exec "$picswap" --data-dir "$dir" --fullscreen </dev/null >/dev/null 2>&1) &
  pid=$!
  (
    export DISPLAY=$started_display
    id=$(xdotool search --sync --name '^picswap$' | head -n 1)
    pause 2
    xdotool windowfocus --sync "$id"
    xwininfo -id "$id" >"$run/full-screen.xwininfo"
    "$bench/bench_launch_stamp" "$run/full-screen.mark" true
    xdotool key space
    pause 1.5
    xdotool key Return
    pause 5
    for _ in 1 2 3 4 5 6; do
      xdotool key c
      pause
      xdotool key space
      pause
    done
  )
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if [ -n "${wm_pid:-}" ]; then
    kill "$wm_pid" 2>/dev/null || true
    wm_pid=
  fi
  kill "$big_xvfb_pid" 2>/dev/null || true
  wait "$big_xvfb_pid" 2>/dev/null || true
  big_xvfb_pid=
}

# Start-up: a warm-up launch (a fresh X server answers its first client slowly), then launches
# that each end at the first frame presented.
measure_first_frames() {
  local n
  echo "First frames ($launches launches) ..." >&2
  launch_once warmup
  for n in $(seq "$launches"); do
    launch_once "$n"
  done
}

launch_once() {
  local tag=$1 dir pid deadline=$((SECONDS + 20))
  dir=$(data_dir "$run/launch-$tag")
  (cd "$dir" && SDL_AUDIODRIVER=dummy PICSWAP_TRACE=$run/launch-$tag.trace \
    LD_PRELOAD=$bench/libbench_sdl_trace_probe.so PICSWAP_PROBE_TRACE=$run/launch-$tag.probe \
    exec "$bench/bench_launch_stamp" "$run/launch-$tag.stamp" "$picswap" --data-dir "$dir" \
    </dev/null >/dev/null 2>&1) &
  pid=$!
  until grep -qs ' present$' "$run/launch-$tag.trace" "$run/launch-$tag.probe"; do
    [ $SECONDS -lt $deadline ] || break
    sleep 0.02
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

main "$@"
