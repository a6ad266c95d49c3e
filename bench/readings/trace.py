"""The window host's traces and the benchmark's marks: lines "<ns on CLOCK_MONOTONIC> <event>"."""

import math
import os

from readings.stats import rounded


def read_events(path):
    """The (ns, event) pairs of a trace or marks file, in its order; none if it is missing."""
    events = []
    try:
        with open(path, encoding="utf-8") as lines:
            for line in lines:
                fields = line.split()
                if len(fields) >= 2:
                    events.append((int(fields[0]), fields[1]))
    except FileNotFoundError:
        pass
    return events


def chosen_trace(host_trace, probe_trace):
    """The window host's own trace when it wrote one, else the probe's."""
    if os.path.exists(host_trace) and os.path.getsize(host_trace) > 0:
        return host_trace
    return probe_trace


def ms_between(earlier, later):
    return (later - earlier) / 1e6


def present_times(events, since=0, until=math.inf):
    """ms from each "drawing" at or after since and before until to the "present" after it."""
    times = []
    drawing = None
    for time, event in events:
        if event == "drawing" and since <= time < until:
            drawing = time
        elif event == "present" and drawing is not None:
            times.append(rounded(ms_between(drawing, time), 3))
            drawing = None
    return times


def first_present(events):
    """ns of the first frame presented, or None."""
    return next((time for time, event in events if event == "present"), None)


def first_frame_from_start(events):
    """ms from the host's start to its first frame presented, to 0.1, or None."""
    start = next((time for time, event in events if event == "start"), 0)
    present = first_present(events)
    return None if present is None else rounded(ms_between(start, present), 1)


def first_frame_from_launch(events, launched):
    """ms from the launch stamp to the first frame presented, to 0.1, or None."""
    present = first_present(events)
    return None if present is None else rounded(ms_between(launched, present), 1)


def presented_since(events, since):
    """Whether a frame was presented after the moment since."""
    return any(time > since and event == "present" for time, event in events)


def input_latencies(marks, events):
    """(ms, kind) of each timed gesture, by value: a gesture's effect is the first frame presented
    after the first input event that follows its mark. An input that passes several marks takes the
    last of them; a mark whose input comes while an earlier gesture still waits for its frame is
    not timed, nor is a "lost" one (a C that found a square still picked had no effect)."""
    latencies = []
    next_mark = 0
    pending = None
    for time, event in events:
        if event == "input" and next_mark < len(marks) and time >= marks[next_mark][0]:
            while next_mark + 1 < len(marks) and time >= marks[next_mark + 1][0]:
                next_mark += 1
            if pending is None:
                pending = (time, marks[next_mark][1])
            next_mark += 1
        elif event == "present" and pending is not None:
            if pending[1] != "lost":
                latencies.append((rounded(ms_between(pending[0], time), 3), pending[1]))
            pending = None
    return sorted(latencies)
