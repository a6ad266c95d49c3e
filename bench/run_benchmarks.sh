#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Measures how fast picswap is and what it costs while it waits, and prints the figures side by
# side in one table.
#
#   bash bench/run_benchmarks.sh [BUILD_DIR]
#
# Without BUILD_DIR it configures and builds build-bench in the repository (Release, with the
# window); a BUILD_DIR is used as it is, and only targets missing there are built. It needs Xvfb,
# xdotool, xwininfo, ImageMagick's import and /usr/bin/time, and jwm for full screen (Debian: xvfb
# xdotool x11-utils imagemagick time jwm).
#
# Environment: BENCH_SECONDS, the CPU sample of each waiting state (default 10 s);
# BENCH_GESTURES, the moves, clicks and keys whose effect is timed (default 40); BENCH_CLICK_HOLD,
# how long a click holds the button (default 0.1 s); BENCH_LAUNCHES, the launches whose first
# frame is timed (default 7); BENCH_KEEP=1 keeps the working directory with the traces;
# BENCH_BASELINE=DIR, the build directory of an earlier revision (its picswap), whose window host
# is measured first in the same run and shown beside in a column "Before". SDL_* variables reach
# the window host (e.g. SDL_RENDER_DRIVER). The window host plays its sound into a file through
# SDL's disk audio driver, whose capture gives the tone lengths.
set -Eeuo pipefail
trap 'echo "run_benchmarks.sh: line $LINENO failed: $BASH_COMMAND" >&2' ERR

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
sample_seconds=${BENCH_SECONDS:-10}
gestures=${BENCH_GESTURES:-40}
targets=(picswap bench_tone_pacing bench_headless_game bench_launch_stamp bench_sdl_trace_probe
  bench_tone_capture)

declare -A figure    # name -> measured value as printed
declare -A detail    # name -> a note printed under the table
declare -A before    # name -> the baseline's figure (BENCH_BASELINE)
declare -A before_detail

main() {
  load_at_start=$(cut -d ' ' -f 1-3 /proc/loadavg)
  build "${1:-}"
  work=$(mktemp -d "${TMPDIR:-/tmp}/picswap-bench.XXXXXX")
  trap cleanup EXIT
  measure_headless_game
  measure_tone_pacing
  if [ -n "${BENCH_BASELINE:-}" ]; then
    measure_baseline "$BENCH_BASELINE"
  fi
  measure_window
  print_table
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
  [ -n "${picswap_pid:-}" ] && kill "$picswap_pid" 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "${big_xvfb_pid:-}" ] && kill "$big_xvfb_pid" 2>/dev/null || true
  if [ -n "${BENCH_KEEP:-}" ]; then
    echo "Kept $work" >&2
  else
    rm -rf "$work"
  fi
}

# A fresh data directory with the shipped pictures and no score file.
data_dir() {
  local dir=$work/$1
  mkdir -p "$dir"
  cp "$repo"/assets/* "$dir"/
  echo "$dir"
}

# The value of key $1 in "key=value" output $2.
value_of() {
  sed -n "s/.*\b$1=\([^ ]*\).*/\1/p" <<<"$2" | head -n 1
}

# --- A whole game on the headless host -----------------------------------------------------------

measure_headless_game() {
  echo "Headless game ..." >&2
  local dir script out
  dir=$(data_dir headless)
  script=$work/game.commands
  out=$("$bench/bench_headless_game" "$dir" "$script") || {
    echo "$out" >&2
    echo "bench_headless_game: the scripted game went wrong" >&2
    exit 1
  }
  local virtual_ms wall_ms moves
  virtual_ms=$(value_of virtual_ms "$out")
  wall_ms=$(value_of wall_ms "$out")
  moves=$(value_of moves "$out")
  figure[game_inprocess]="$wall_ms ms for $virtual_ms ms virtual ($(value_of ratio "$out") x)"

  # The same commands through the real program over pipes: the virtual clock makes it the very
  # same game, so the virtual time is the same.
  local replay_dir answers
  replay_dir=$(data_dir replay)
  answers=$work/replay.answers
  # The script's board dumps are written where the program runs: in its data directory.
  (cd "$replay_dir" && /usr/bin/time -f "%e %M" -o "$work/replay.time" \
    "$picswap" --headless --data-dir "$replay_dir" <"$script" >"$answers")
  if [ "$(tail -n 1 "$answers")" != "exit 0" ] || grep -q -e '^error' -e '^timeout' "$answers"; then
    echo "picswap --headless: the replayed game went wrong" >&2
    exit 1
  fi
  # /usr/bin/time gives wall seconds in hundredths only: time the replay again ourselves.
  local begin end replay_ms
  begin=$(date +%s%N)
  local replay2_dir
  replay2_dir=$(data_dir replay2)
  (cd "$replay2_dir" && "$picswap" --headless --data-dir "$replay2_dir" <"$script" >/dev/null)
  end=$(date +%s%N)
  replay_ms=$(awk -v ns=$((end - begin)) 'BEGIN { printf "%.1f", ns / 1e6 }')
  local replay_kb
  replay_kb=$(awk '{ print $2 }' "$work/replay.time")
  figure[game_wall]=$replay_ms
  figure[game_virtual]=$virtual_ms
  figure[game_ratio]=$(awk -v v="$virtual_ms" -v w="$replay_ms" 'BEGIN { printf "%.0f", v / w }')
  figure[headless_rss_mb]=$(awk -v kb="$replay_kb" 'BEGIN { printf "%.1f", kb / 1024 }')
  detail[game]="Headless game: $moves moves to solve the board, $(wc -l <"$script") commands \
(start, solve, name entry, scores, leave, end screen). In-process (bench_headless_game): \
${figure[game_inprocess]}, peak RSS $(awk -v kb="$(value_of maxrss_kb "$out")" \
'BEGIN { printf "%.1f", kb / 1024 }') MB."
}

# --- Tone pacing -----------------------------------------------------------------------------------

measure_tone_pacing() {
  echo "Tone pacing ..." >&2
  local out
  out=$("$bench/bench_tone_pacing" 3)
  # The worst of the runs: the largest ratio and the largest CPU share.
  figure[tone_ratio]=$(sed -n 's/.*ratio \([0-9.]*\);.*/\1/p' <<<"$out" | sort -n | tail -n 1)
  figure[tone_cpu]=$(sed -n 's/.*process CPU \([0-9.]*\)% of wall.*/\1/p' <<<"$out" |
    sort -n | tail -n 1)
  figure[tone_late]=$(sed -n 's/.*later than one period: \([0-9]*\),.*/\1/p' <<<"$out" |
    sort -n | tail -n 1)
}

# --- The window host under Xvfb --------------------------------------------------------------------

# The window host of an earlier build, measured as the current one is; its figures are kept apart.
measure_baseline() {
  local current=$picswap key
  picswap=$(cd "$1" && pwd)/picswap
  echo "Baseline: $picswap" >&2
  measure_window
  for key in "${!figure[@]}"; do before[$key]=${figure[$key]}; done
  for key in "${!detail[@]}"; do before_detail[$key]=${detail[$key]}; done
  # The traces are appended to: the current build starts with fresh ones.
  rm -rf "$work/marks.txt" "$work/trace.txt" "$work/probe.txt" "$work"/launch-* "$work/window"
  picswap=$current
}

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
  local tries
  for tries in $(seq 50); do
    DISPLAY=$started_display xwininfo -root >/dev/null 2>&1 && return
    sleep 0.1
  done
  echo "Xvfb did not start" >&2
  exit 1
}

# CPU time of the whole process (all threads, also those that ended) in clock ticks.
cpu_ticks() {
  awk '{ print $14 + $15 }' "/proc/$1/stat"
}

# CPU ticks per thread, "name ticks" a line, the program's own thread named "program".
thread_ticks() {
  local task name ticks
  for task in /proc/"$1"/task/*; do
    # A thread may end while it is being read (the one that opens the audio device).
    ticks=$(awk '{ print $14 + $15 }' "$task/stat" 2>/dev/null) || continue
    if [ "$(basename "$task")" = "$1" ]; then
      name=program
    else
      name=$(tr ' ' '_' <"$task/comm" 2>/dev/null) || continue
    fi
    echo "$name $ticks"
  done
}

# Share of one core the process used over the sample (of $2 seconds, or BENCH_SECONDS), in per
# cent; the threads' shares go to detail[cpu_$1].
sample_cpu() {
  local state=$1 sample_seconds=${2:-$sample_seconds} hz before after
  hz=$(getconf CLK_TCK)
  thread_ticks "$picswap_pid" >"$work/threads.before"
  before=$(cpu_ticks "$picswap_pid")
  sleep "$sample_seconds"
  after=$(cpu_ticks "$picswap_pid")
  thread_ticks "$picswap_pid" >"$work/threads.after"
  figure[cpu_$state]=$(awk -v t=$((after - before)) -v hz="$hz" -v s="$sample_seconds" \
    'BEGIN { printf "%.2f", 100 * t / hz / s }')
  detail[cpu_$state]=$(awk -v hz="$hz" -v s="$sample_seconds" '
    NR == FNR { before[$1] += $2; next }
    { after[$1] += $2 }
    END {
      for (name in after) {
        share = 100 * (after[name] - before[name]) / hz / s
        if (share > 0) printf "%s %.2f%%, ", name, share
      }
    }' "$work/threads.before" "$work/threads.after" | sed 's/, $//')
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

# The window host shows the title picture; the time from the launch until the window shows
# anything but black, seen from outside by polling.
watch_first_picture() {
  local launched_us=$1 id="" deadline=$((SECONDS + 20))
  while [ -z "$id" ] && [ $SECONDS -lt $deadline ]; do
    id=$(xwininfo -root -tree 2>/dev/null | awk '/"picswap": \("picswap"/ { id = $1 } END { print id }')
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
    cat "$work/window.out" >&2
    exit 1
  fi
  local seen_us=${EPOCHREALTIME/./}
  figure[first_picture_outside]=$(((seen_us - launched_us) / 1000))
  detail[first_picture]="Seen from outside, the window showed the title picture \
${figure[first_picture_outside]} ms after the launch (screenshots taken: $looks; each takes a \
while, so this is an upper bound)."
}

launch_window_host() {
  local dir
  dir=$(data_dir window)
  trace=$work/trace.txt
  xdotool mousemove 640 512
  local launched_us=${EPOCHREALTIME/./}
  # The probe notes frames and input from outside the program, should the host write no trace.
  rm -f "$work/audio.raw"
  (cd "$dir" && SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/audio.raw PICSWAP_TRACE=$trace \
    LD_PRELOAD=$bench/libbench_sdl_trace_probe.so PICSWAP_PROBE_TRACE=$work/probe.txt \
    exec "$bench/bench_launch_stamp" "$work/launch.txt" "$picswap" --data-dir "$dir" \
    </dev/null >"$work/window.out" 2>&1) &
  picswap_pid=$!
  watch_first_picture "$launched_us"
  window=$(xdotool search --sync --name '^picswap$' | head -n 1)
  eval "$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^\(WIDTH\|HEIGHT\)=/window_\L\1=/p')"
  xdotool windowfocus --sync "$window"
}

# Waits so long that tones have ended and a gesture's effect has been shown.
pause() { sleep "${1:-0.8}"; }

# A click held as long as a player holds it: a press and release in one instant can fall between
# two readings of the buttons, and the program would miss it.
click() {
  xdotool mousedown 1
  sleep "${BENCH_CLICK_HOLD:-0.1}"
  xdotool mouseup 1
}

# Marks on the trace's clock that a timed gesture of this kind comes next.
mark() {
  "$bench/bench_launch_stamp" "$work/mark.tmp" true
  echo "$(cut -d ' ' -f 1 "$work/mark.tmp") $1" >>"$work/marks.txt"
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
# discarded, and the square is dropped with another click.
drop_and_check() {
  drops_tried=$((drops_tried + 1))
  mark drop
  click
  pause
  mark cheat-key
  local since
  since=$(tail -n 1 "$work/marks.txt" | cut -d ' ' -f 1)
  xdotool key c
  pause
  if awk -v t="$since" '$1 > t && $2 == "present" { found = 1 } END { exit !found }' \
    "$(chosen_trace "$trace" "$work/probe.txt")"; then
    mark closing-key
    xdotool key space
    pause
  else
    sed -i '$ s/ cheat-key$/ lost/' "$work/marks.txt"
    drops_lost=$((drops_lost + 1))
    drops_tried=$((drops_tried + 1))
    mark drop
    click
    pause
  fi
}

measure_window() {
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
  cp "$work/audio.raw" "$work/audio-start.raw" 2>/dev/null || : >"$work/audio-start.raw"
  sample_cpu play
  move_to_square 3 3
  pause 0.3
  click
  pause
  move_to_square 8 5
  pause
  sample_cpu preview
  drops_tried=0
  drops_lost=0
  drop_and_check
  timed_gestures
  detail[drops]="Drops not taken by the program (click held ${BENCH_CLICK_HOLD:-0.1} s): \
$drops_lost of $drops_tried (the first drop follows ${sample_seconds} s with the pointer resting)."
  figure[window_rss_mb]=$(awk '/VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$picswap_pid/status")
  detail[window_rss]="Window host memory: $(grep -E 'VmHWM|RssAnon|RssFile' \
    "/proc/$picswap_pid/status" | tr -s ' \t' ' ' | tr '\n' ',' | sed 's/,$//')."
  kill "$picswap_pid"
  wait "$picswap_pid" 2>/dev/null || true
  picswap_pid=
  read_trace
  measure_capture
  measure_full_screen
}

# Full screen on a 3840 x 2160 desktop, under a window manager that honours the request (jwm):
# the frames from the title key on, that is the menu, the puzzle's start (whose palette changes
# redraw the whole picture) and the cheat view opened and closed, each drawn and presented at
# 2880 x 2160 between bars. The first frame in full screen, which also makes the window's new
# surface, is given apart. The window's settings go to a directory of their own, so that no later
# launch starts full screen.
measure_full_screen() {
  local size=3840x2160 dir pid wm_pid="" n since trace=$work/full-screen.trace
  echo "Full screen at $size ..." >&2
  start_x_server $size
  big_xvfb_pid=$started_pid
  if command -v jwm >/dev/null; then
    DISPLAY=$started_display jwm >/dev/null 2>&1 &
    wm_pid=$!
    sleep 1
  fi
  dir=$(data_dir full-screen)
  (cd "$dir" && export DISPLAY=$started_display && SDL_AUDIODRIVER=dummy \
    XDG_CONFIG_HOME=$dir/config PICSWAP_TRACE=$trace \
    exec "$picswap" --data-dir "$dir" --fullscreen </dev/null >/dev/null 2>&1) &
  pid=$!
  (
    export DISPLAY=$started_display
    id=$(xdotool search --sync --name '^picswap$' | head -n 1)
    pause 2
    xdotool windowfocus --sync "$id"
    xwininfo -id "$id" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w " x " h }' \
      >"$work/full-screen.size"
    "$bench/bench_launch_stamp" "$work/full-screen.mark" true
    xdotool key space
    pause 1.5
    xdotool key Return
    pause 5
    for n in 1 2 3 4 5 6; do
      xdotool key c
      pause
      xdotool key space
      pause
    done
  )
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  kill "$big_xvfb_pid" 2>/dev/null || true
  wait "$big_xvfb_pid" 2>/dev/null || true
  big_xvfb_pid=
  since=$(cut -d ' ' -f 1 "$work/full-screen.mark")
  figure[full_screen_present]=$(present_times "$trace" "$since" | median_p99_worst)
  detail[full_screen]="Full screen on a $size desktop$([ -n "$wm_pid" ] || echo ' (no window \
manager: jwm not found)'): the window $(cat "$work/full-screen.size" 2>/dev/null || echo '?'), \
drawing to present over $(present_times "$trace" "$since" | wc -l) frames from the title key on \
(the menu, the puzzle's start, 6 cheat views opened and closed); the frames before it, from the \
launch, the switch to full screen and the title: $(present_times "$trace" 0 "$since" |
    tr '\n' ' ')ms."
  rm -f "$trace"
}

# Drawing and presenting of each frame in the trace $1 that starts from the clock's time $2 on and
# before $3: from a "drawing" line to the "present" after it, in ms, one a line.
present_times() {
  [ -s "$1" ] || return 0
  awk -v since="${2:-0}" -v until="${3:-9e18}" '$2 == "drawing" && $1 >= since && $1 < until { d = $1 }
    $2 == "present" && d { printf "%.3f\n", ($1 - d) / 1e6; d = 0 }' "$1"
}

# "median / 99th percentile / worst" of the numbers on standard input, one a line.
median_p99_worst() {
  sort -n | awk 'NF { v[++n] = $1 }
    END {
      if (!n) exit
      p = int(n * 0.99); if (p < n * 0.99) p++
      printf "%.2f / %.2f / %.2f", v[int((n + 1) / 2)], v[p], v[n]
    }'
}

# The tones of the puzzle's start in the capture of the sound.
measure_capture() {
  local out
  out=$("$bench/bench_tone_capture" "$work/audio-start.raw" || true)
  figure[capture_tones]="$(value_of tones "$out") of $(value_of of "$out")"
  figure[capture_error]=$(value_of worst_error_ms "$out")
  figure[capture_gaps]=$(value_of gaps "$out")
  detail[capture]="Sound capture (SDL disk audio driver): $out."
}

# --- The window host's trace -----------------------------------------------------------------------

# The window host's own trace when it writes one, else the probe's.
chosen_trace() {  # host trace, probe trace
  if [ -s "$1" ]; then echo "$1"; else echo "$2"; fi
}

# Start-up: a warm-up launch (a fresh X server answers its first client slowly), then launches
# that each end at the first frame presented.
measure_first_frames() {
  local launches=${BENCH_LAUNCHES:-7} n
  echo "First frames ($launches launches) ..." >&2
  launch_once warmup
  for n in $(seq "$launches"); do
    launch_once "$n"
  done
  local stamp trace from_start="" from_launch=""
  for n in $(seq "$launches"); do
    stamp=$(cut -d ' ' -f 1 "$work/launch-$n.stamp")
    trace=$(chosen_trace "$work/launch-$n.trace" "$work/launch-$n.probe")
    from_start+=$(awk '$2 == "start" && !s { s = $1 } $2 == "present" { printf "%.1f\n", ($1 - s) / 1e6; exit }' \
      "$trace")$'\n'
    from_launch+=$(awk -v l="$stamp" '$2 == "present" { printf "%.1f\n", ($1 - l) / 1e6; exit }' \
      "$trace")$'\n'
  done
  figure[first_frame]=$(median_and_worst <<<"$from_start")
  figure[first_frame_launch]=$(median_and_worst <<<"$from_launch")
  detail[first_frames]="First frames over $launches launches, ms from the host's start: \
$(echo $from_start); from the launch: $(echo $from_launch)."
}

# "median / worst" of the numbers on standard input, one a line.
median_and_worst() {
  sort -n | awk 'NF { v[++n] = $1 } END { if (n) printf "%.1f / %.1f", v[int((n + 1) / 2)], v[n] }'
}

launch_once() {
  local tag=$1 dir pid deadline=$((SECONDS + 20))
  dir=$(data_dir "launch-$tag")
  (cd "$dir" && SDL_AUDIODRIVER=dummy PICSWAP_TRACE=$work/launch-$tag.trace \
    LD_PRELOAD=$bench/libbench_sdl_trace_probe.so PICSWAP_PROBE_TRACE=$work/launch-$tag.probe \
    exec "$bench/bench_launch_stamp" "$work/launch-$tag.stamp" "$picswap" --data-dir "$dir" \
    </dev/null >/dev/null 2>&1) &
  pid=$!
  until grep -qs ' present$' "$work/launch-$tag.trace" "$work/launch-$tag.probe"; do
    [ $SECONDS -lt $deadline ] || break
    sleep 0.02
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

read_trace() {
  trace=$(chosen_trace "$trace" "$work/probe.txt")
  if [ "$trace" = "$work/probe.txt" ]; then
    detail[trace]="First frame and input figures from the probe preloaded into SDL \
(bench/sdl_probe): the window host wrote no trace of its own (PICSWAP_TRACE)."
  else
    detail[trace]="First frame and input figures from the window host's own trace (PICSWAP_TRACE)."
  fi
  figure[present]=$(present_times "$trace" | median_p99_worst)
  figure[present_count]=$(present_times "$trace" | wc -l)
  detail[present]="Drawing to present in the window of $window_width x $window_height: \
${figure[present_count]} frames."
  # A gesture's effect is the first frame presented after the first input event that follows its
  # mark. The menu key is not timed: the loading tones of the puzzle start pace it on purpose.
  awk '
    BEGIN { marks = 0; next_mark = 0 }
    FILENAME == ARGV[1] { when[marks] = $1; kind[marks++] = $2; next }
    $2 == "input" && next_mark < marks && $1 >= when[next_mark] {
      while (next_mark + 1 < marks && $1 >= when[next_mark + 1]) next_mark++
      if (!pending) { pending = $1; pending_kind = kind[next_mark] }
      next_mark++
    }
    $2 == "present" && pending {
      # A C that found a square still picked had no effect to time.
      if (pending_kind != "lost") printf "%.3f %s\n", ($1 - pending) / 1e6, pending_kind
      pending = 0
    }
  ' "$work/marks.txt" "$trace" | sort -n >"$work/latencies"
  detail[input]="Input to frame by kind (median / worst ms, count): $(awk '
    { value[$2, ++count[$2]] = $1 }
    END {
      for (k in count) {
        printf "%s %.1f / %.1f (%d); ", k, value[k, int((count[k] + 1) / 2)], value[k, count[k]], count[k]
      }
    }' "$work/latencies" | sed 's/; $//')."
  local count
  count=$(wc -l <"$work/latencies")
  if [ "$count" -gt 0 ]; then
    figure[input_median]=$(awk -v n="$count" 'NR == int((n + 1) / 2) { print $1; exit }' \
      "$work/latencies")
    figure[input_worst]=$(tail -n 1 "$work/latencies" | cut -d ' ' -f 1)
    figure[input_count]=$count
  fi
}

# --- The table -------------------------------------------------------------------------------------

verdict() {  # value, comparison, goal -> yes / NO / n/a
  if [ -z "$1" ]; then echo "n/a"; return; fi
  awk -v v="$1" -v g="$3" -v op="$2" 'BEGIN {
    ok = (op == "<=") ? v <= g : (op == "<") ? v < g : v >= g
    print ok ? "yes" : "NO"
  }'
}

# A row: figure, measured, goal, met; with a baseline, its figure (the key in $5) comes first.
row() {  # figure, measured, goal, met, [baseline key, unit]
  if [ -n "${BENCH_BASELINE:-}" ]; then
    local was=""
    [ -n "${5:-}" ] && was=${before[$5]:-}
    [ -n "$was" ] && was="$was${6:-}"
    printf '| %s | %s | %s | %s | %s |\n' "$1" "${was:-}" "$2" "$3" "$4"
  else
    printf '| %s | %s | %s | %s |\n' "$1" "$2" "$3" "$4"
  fi
}

or_none() { echo "${1:-not measured}"; }

worst_of() { sed -n 's|.* / ||p' <<<"$1"; }

print_table() {
  local frame_ms=16.7
  echo
  echo "picswap figures, $(date -u +%Y-%m-%d), $(machine)"
  local sdl_settings
  sdl_settings=$(env | grep '^SDL_' | grep -v '^SDL_AUDIODRIVER=' | tr '\n' ' ' || true)
  [ -n "$sdl_settings" ] && echo "Window host run with: $sdl_settings"
  echo
  if [ -n "${BENCH_BASELINE:-}" ]; then
    echo "| Figure | Before | Measured | Goal | Met |"
    echo "|---|---|---|---|---|"
  else
    row "Figure" "Measured" "Goal" "Met"
    row "---" "---" "---" "---"
  fi
  local state label
  for state in title menu play preview; do
    case $state in
      title) label="CPU while waiting: title picture" ;;
      menu) label="CPU while waiting: menu" ;;
      play) label="CPU while waiting: play loop, nothing pressed" ;;
      preview) label="CPU while waiting: preview, pointer resting" ;;
    esac
    row "$label" "${figure[cpu_$state]} % of one core" "≤ 0.5 %" \
      "$(verdict "${figure[cpu_$state]}" "<=" 0.5)" "cpu_$state" " %"
  done
  row "CPU while the puzzle's opening tones and the scramble's 80 play" \
    "${figure[cpu_tones]} % of one core" "≤ 1 %" "$(verdict "${figure[cpu_tones]}" "<=" 1)" \
    cpu_tones " %"
  row "Sound capture: tones found of the puzzle's opening run" "${figure[capture_tones]}" \
    "all" "$(verdict "$(cut -d ' ' -f 1 <<<"${figure[capture_tones]}")" ">=" 83)" capture_tones
  row "Sound capture: worst error of a tone's length against its periods" \
    "${figure[capture_error]} ms" "≤ 0.1 ms" "$(verdict "${figure[capture_error]}" "<=" 0.1)" \
    capture_error " ms"
  row "Sound capture: gaps in the run" "${figure[capture_gaps]}" "0" \
    "$(verdict "${figure[capture_gaps]}" "<=" 0)" capture_gaps
  row "Tone pacing: scramble's 80 tones, wall / expected" "${figure[tone_ratio]}" "1.00" \
    "$(verdict "${figure[tone_ratio]}" "<=" 1.01)"
  row "Tone pacing: CPU while the tones pace the program" "${figure[tone_cpu]} % of one core" \
    "none set" "n/a"
  row "First frame: host start → first frame presented, median / worst" \
    "$(or_none "${figure[first_frame]:+${figure[first_frame]} ms}")" "≤ 150 ms" \
    "$(verdict "$(worst_of "${figure[first_frame]:-}")" "<=" 150)" first_frame " ms"
  row "First frame: launch of the process → first frame presented, median / worst" \
    "$(or_none "${figure[first_frame_launch]:+${figure[first_frame_launch]} ms}")" "≤ 150 ms" \
    "$(verdict "$(worst_of "${figure[first_frame_launch]:-}")" "<=" 150)" first_frame_launch " ms"
  row "Input → frame showing its effect, median (${figure[input_count]:-0} moves, clicks, keys)" \
    "$(or_none "${figure[input_median]:+${figure[input_median]} ms}")" "≤ $frame_ms ms" \
    "$(verdict "${figure[input_median]:-}" "<=" $frame_ms)" input_median " ms"
  row "Input → frame showing its effect, worst" \
    "$(or_none "${figure[input_worst]:+${figure[input_worst]} ms}")" "≤ $frame_ms ms" \
    "$(verdict "${figure[input_worst]:-}" "<=" $frame_ms)" input_worst " ms"
  row "Drawing → present of a frame, window $window_width x $window_height, median / 99th percentile / worst" \
    "$(or_none "${figure[present]:+${figure[present]} ms}")" "≤ 0.5 / 2 / 5 ms" \
    "$(verdict "$(worst_of "${figure[present]:-}")" "<=" 5)" present " ms"
  row "Drawing → present, full screen on 3840 x 2160, median / 99th percentile / worst" \
    "$(or_none "${figure[full_screen_present]:+${figure[full_screen_present]} ms}")" \
    "≤ 8 ms worst" "$(verdict "$(worst_of "${figure[full_screen_present]:-}")" "<=" 8)" \
    full_screen_present " ms"
  row "Full game headless: wall / virtual time" \
    "${figure[game_wall]} ms / ${figure[game_virtual]} ms = ${figure[game_ratio]} x faster" \
    "≥ 100 x" "$(verdict "${figure[game_ratio]}" ">=" 100)"
  row "Peak memory (max RSS): window host" "${figure[window_rss_mb]} MB" "< 30 MB" \
    "$(verdict "${figure[window_rss_mb]}" "<" 30)" window_rss_mb " MB"
  row "Peak memory (max RSS): headless host, full game" "${figure[headless_rss_mb]} MB" \
    "< 30 MB" "$(verdict "${figure[headless_rss_mb]}" "<" 30)"
  echo
  for state in title menu play preview tones; do
    echo "CPU by thread, $state: ${detail[cpu_$state]:-none measurable}."
  done
  echo "Tone pacing: wake-ups later than one period: ${figure[tone_late]} (worst run)."
  local key
  for key in input present full_screen drops capture first_frames first_picture game window_rss \
    trace; do
    [ -n "${detail[$key]:-}" ] && echo "${detail[$key]}"
  done
  if [ -n "${BENCH_BASELINE:-}" ]; then
    echo
    echo "Before ($BENCH_BASELINE):"
    for state in title menu play preview tones; do
      echo "CPU by thread, $state: ${before_detail[cpu_$state]:-none measurable}."
    done
    for key in input present full_screen drops capture first_frames; do
      [ -n "${before_detail[$key]:-}" ] && echo "${before_detail[$key]}"
    done
  fi
  return 0
}

machine() {
  local cpu os
  cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
  os=$(. /etc/os-release && echo "$PRETTY_NAME")
  echo "$cpu, $(nproc) cores, $os, Linux $(uname -r), SDL $(sdl2-config --version 2>/dev/null ||
    echo '?'), load average at the start $load_at_start"
}

main "$@"
