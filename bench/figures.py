#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Prints the table of picswap's figures from the working directory of bench/run_benchmarks.sh.

    python3 bench/figures.py WORKDIR
    python3 bench/figures.py --presented-since NS RUNDIR

The first form reads what the script recorded (traces, marks, /proc readings, the bench programs'
output; the baseline's window host in WORKDIR/baseline) and prints the table and its detail lines,
so a directory kept with BENCH_KEEP=1 can be read again. The second answers the script while it
drives the window host: its exit status is 0 when the window trace of RUNDIR has a frame presented
after NS (on the trace's clock), 1 otherwise.
"""

import argparse
import os
import sys

from readings import headless, table, trace, window, workdir


def measured_figures(work):
    """The figures and detail lines of the run recorded in work: the window host's, the headless
    game's and the tone pacing's."""
    settings = workdir.settings(work)
    figures, details = window.window_figures(work, settings, workdir.clock_ticks(work))
    game, game_detail = headless.headless_game(work)
    figures.update(game)
    figures.update(headless.tone_pacing(work))
    details.update(game_detail)
    return figures, details


def baseline_figures(work):
    """The baseline's window host figures and detail lines, or (None, None) without a baseline."""
    run = os.path.join(work, "baseline")
    if not os.path.isdir(run):
        return None, None
    return window.window_figures(run, workdir.settings(work), workdir.clock_ticks(work))


def report(work):
    """All the lines the benchmark prints: the heading, the table and the details."""
    now, details = measured_figures(work)
    before, before_details = baseline_figures(work)
    lines = ["", f"picswap figures, {workdir.run_date(work)}, {workdir.machine(work)}"]
    sdl = workdir.sdl_settings(work)
    if sdl:
        lines.append(f"Window host run with: {sdl}")
    lines.append("")
    lines += table.table_lines(now, before)
    lines.append("")
    baseline = workdir.settings(work).get("baseline", "")
    return lines + table.detail_lines(now, details, before_details, baseline)


def main(arguments):
    parser = argparse.ArgumentParser(description="picswap's figures from a benchmark's records")
    parser.add_argument("--presented-since", type=int, metavar="NS",
                        help="only tell whether a frame was presented after NS")
    parser.add_argument("directory", help="the working directory (a run's, for --presented-since)")
    options = parser.parse_args(arguments)
    if options.presented_since is not None:
        events = trace.read_events(window.window_trace(options.directory))
        return 0 if trace.presented_since(events, options.presented_since) else 1
    print("\n".join(report(options.directory)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
