# SPDX-License-Identifier: MIT
"""Tests of the benchmark's figures (bench/figures.py), read from a small hand-made working
directory, tests/bench/work: no X server, no program run."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "bench"))

import figures  # noqa: E402
from readings import cpu, stats, table, trace  # noqa: E402

WORK = os.path.join(HERE, "work")
MS = 1_000_000  # ns


def at(*pairs):
    """(ns, event) pairs from (ms, event) pairs."""
    return [(round(ms * MS), event) for ms, event in pairs]


class InputLatencyTest(unittest.TestCase):
    def test_the_fixture_times_each_gesture_from_its_first_input_to_the_next_frame(self):
        marks = trace.read_events(os.path.join(WORK, "marks.txt"))
        events = trace.read_events(os.path.join(WORK, "trace.txt"))
        # The lost C and the drop after it, the pick passed over by a later move's input and the
        # closing key with no input after it are not timed.
        self.assertEqual(trace.input_latencies(marks, events),
                         [(5.0, "title-key"), (6.25, "drop"), (7.0, "move"), (8.0, "move")])

    def test_matching_cases(self):
        cases = [
            ("the first input after the mark, and the first frame after that input",
             at((10, "pick")),
             at((5, "input"), (12, "input"), (13, "input"), (15, "present"), (20, "present")),
             [(3.0, "pick")]),
            ("an input and a frame before the mark belong to no gesture",
             at((10, "pick")), at((5, "input"), (6, "present")), []),
            ("a mark with no input after it is not timed",
             at((10, "pick"), (30, "closing-key")),
             at((11, "input"), (12, "present"), (40, "present")), [(1.0, "pick")]),
            ("an input after two marks is the later one's",
             at((10, "pick"), (20, "move")), at((25, "input"), (27.5, "present")),
             [(2.5, "move")]),
            ("a lost mark is not timed, nor the gesture whose input comes before a frame ends it",
             at((10, "lost"), (20, "drop"), (30, "move")),
             at((11, "input"), (21, "input"), (23, "present"), (31, "input"), (32, "present")),
             [(1.0, "move")]),
        ]
        for name, marks, events, expected in cases:
            with self.subTest(name):
                self.assertEqual(trace.input_latencies(marks, events), expected)

    def test_a_frame_presented_after_a_moment_answers_the_script(self):
        last_present = trace.read_events(os.path.join(WORK, "trace.txt"))[-1][0]
        for since, status in ((last_present - 1, 0), (last_present, 1)):
            with self.subTest(since=since):
                self.assertEqual(figures.main(["--presented-since", str(since), WORK]), status)


class StatisticsTest(unittest.TestCase):
    def test_median_and_99th_percentile(self):
        # The 99th percentile is the value at place ceil(n * 0.99), counted from 1.
        cases = [([7.0], 7.0, 7.0), ([5, 1, 3, 2, 4], 3, 5), ([4, 1, 3, 2], 2, 4),
                 (list(range(1, 101)), 50, 99), (list(range(1, 201)), 100, 198),
                 (list(range(1, 102)), 51, 100)]
        for values, median, p99 in cases:
            with self.subTest(count=len(values)):
                self.assertEqual(stats.median(values), median)
                self.assertEqual(stats.percentile_99(values), p99)

    def test_drawing_to_present_pairs_each_frame_with_the_drawing_before_it(self):
        events = at((0, "drawing"), (1, "present"), (2, "present"), (10, "drawing"),
                    (12.5, "present"), (20, "drawing"), (30, "drawing"), (31, "present"))
        self.assertEqual(trace.present_times(events), [1.0, 2.5, 1.0])
        self.assertEqual(trace.present_times(events, since=10 * MS, until=20 * MS), [2.5])
        self.assertEqual(stats.median_p99_worst([1.0, 2.5, 1.0]), "1.00 / 2.50 / 2.50")
        self.assertEqual(stats.median_p99_worst([]), "")


class ThreadShareTest(unittest.TestCase):
    def test_shares_by_thread_name(self):
        def stat(tid, name, ticks):
            return f"{tid} ({name}) S 1 1 1 0 -1 0 0 0 0 0 {ticks} 1 0 0 20 0 3 0"

        before = cpu.thread_ticks([stat(40, "picswap", 10), stat(41, "tone timer", 5),
                                   stat(42, "SDLTimer", 1), stat(43, "a) (b", 1)], 40)
        after = cpu.thread_ticks([stat(40, "picswap", 12), stat(41, "tone timer", 5),
                                  stat(43, "a) (b", 2), stat(44, "a) (b", 0)], 40)
        # The process's own thread is "program"; a thread that ended is left out, one that used
        # nothing too; threads of one name are added up.
        self.assertEqual(cpu.thread_shares(before, after, 100, 2),
                         [("program", 1.0), ("a)_(b", 1.0)])


class ReportTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.lines = figures.report(WORK)

    def assert_line(self, line):
        self.assertIn(line, self.lines)

    def test_heading(self):
        self.assertEqual(self.lines[1], "picswap figures, 2026-12-13, Test CPU @ 2.00GHz, 2 cores, "
                         "Debian GNU/Linux 12 (bookworm), Linux 6.1.0-test, SDL 2.26.5, load "
                         "average at the start 0.50 0.40 0.30")
        self.assertEqual(self.lines[2], "Window host run with: SDL_RENDER_DRIVER=software ")

    def test_rows_with_the_baseline_beside(self):
        for row in [
            "| Figure | Before | Measured | Goal | Met |",
            "| CPU while waiting: title picture | 0.50 % | 1.00 % of one core | ≤ 0.5 % | NO |",
            "| CPU while waiting: play loop, nothing pressed |  | not measured | ≤ 0.5 % | n/a |",
            "| CPU while the puzzle's opening tones and the scramble's 80 play |  | 2.00 % of one "
            "core | ≤ 1 % | NO |",
            "| Tone pacing: scramble's 80 tones, wall / expected |  | 1.0102 | 1.00 | NO |",
            "| First frame: host start → first frame presented, median / worst |  | 32.5 / 60.0 ms "
            "| ≤ 150 ms | yes |",
            "| First frame: launch of the process → first frame presented, median / worst |  | "
            "52.5 / 70.0 ms | ≤ 150 ms | yes |",
            "| Input → frame showing its effect, median (4 moves, clicks, keys) |  | 6.250 ms | "
            "≤ 16.7 ms | yes |",
            "| Input → frame showing its effect, worst |  | 8.000 ms | ≤ 16.7 ms | yes |",
            "| Drawing → present of a frame, window 960 x 720, median / 99th percentile / worst |  "
            "| 3.00 / 7.00 / 7.00 ms | ≤ 0.5 / 2 / 5 ms | NO |",
            "| Drawing → present, full screen on 3840 x 2160, median / 99th percentile / worst |  "
            "| not measured | ≤ 8 ms worst | n/a |",
            "| Full game headless: wall / virtual time |  | 80.0 ms / 92848.0 ms = 1161 x faster | "
            "≥ 100 x | yes |",
            "| Peak memory (max RSS): window host | 19.5 MB | 20.0 MB | < 30 MB | yes |",
        ]:
            with self.subTest(row):
                self.assert_line(row)

    def test_detail_lines(self):
        for line in [
            "CPU by thread, title: program 0.50%, SDLAudioP2 0.50%.",
            "CPU by thread, play: none measurable.",
            "CPU by thread, tones: program 1.14%, SDLAudioP2 0.57%, tone_timer 0.29%.",
            "Tone pacing: wake-ups later than one period: 2 (worst run).",
            "Input to frame by kind (median / worst ms, count): title-key 5.0 / 5.0 (1); drop "
            "6.2 / 6.2 (1); move 7.0 / 8.0 (2).",
            "Drops not taken by the program (click held 0.1 s): 1 of 2 (the first drop follows "
            "2 s with the pointer resting).",
            "First frames over 3 launches, ms from the host's start: 32.5 60.0; from the launch: "
            "52.5 70.0.",
            "Seen from outside, the window showed the title picture 123 ms after the launch "
            "(screenshots taken: 4; each takes a while, so this is an upper bound).",
            "Window host memory: VmHWM: 20480 kB,RssAnon: 5120 kB,RssFile: 10240 kB.",
        ]:
            with self.subTest(line):
                self.assert_line(line)

    def test_the_baseline_notes_come_last(self):
        start = self.lines.index("Before (/work/old-build):")
        self.assertEqual(self.lines[start + 1:],
                         ["CPU by thread, title: program 0.50%."] +
                         [f"CPU by thread, {state}: none measurable."
                          for state in ("menu", "play", "preview", "tones")])

    def test_without_a_baseline_there_is_no_column_before(self):
        lines = table.table_lines({"cpu_title": "0.20"})
        self.assertEqual(lines[:3], ["| Figure | Measured | Goal | Met |",
                                     "| --- | --- | --- | --- |",
                                     "| CPU while waiting: title picture | 0.20 % of one core | "
                                     "≤ 0.5 % | yes |"])
        self.assertIn("| Input → frame showing its effect, median (0 moves, clicks, keys) | "
                      "not measured | ≤ 16.7 ms | n/a |", lines)


if __name__ == "__main__":
    unittest.main()
