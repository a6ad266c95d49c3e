"""The window host's figures from one run's directory (the working directory, or its baseline/):
each function returns the figures and the detail lines it finds, by the table's names."""

import os
import re

from readings import cpu, stats, trace
from readings.full_screen import full_screen
from readings.workdir import first_word, read_text, value_of

SAMPLED_STATES = ("title", "menu", "play", "preview", "tones")


def cpu_sample(run, state, clock_ticks):
    """Share of one core over the sample of state, and the threads' shares."""
    folder = os.path.join(run, "cpu", state)
    if not os.path.isdir(folder):
        return {}, {}
    seconds = float(first_word(os.path.join(folder, "seconds")))
    before = read_text(os.path.join(folder, "process.before"))
    after = read_text(os.path.join(folder, "process.after"))
    used = cpu.share(cpu.ticks(after) - cpu.ticks(before), clock_ticks, seconds)
    pid = cpu.stat_fields(before)[0]
    threads = [cpu.thread_ticks(read_text(os.path.join(folder, name)).splitlines(), pid)
               for name in ("threads.before", "threads.after")]
    shares = cpu.thread_shares(threads[0], threads[1], clock_ticks, seconds)
    return ({f"cpu_{state}": f"{used:.2f}"},
            {f"cpu_{state}": ", ".join(f"{name} {value:.2f}%" for name, value in shares)})


def first_frames(run, launches):
    """Median and worst of the first frames over the launches, from the host's start and from the
    launch of the process."""
    from_start, from_launch = [], []
    for n in range(1, launches + 1):
        stem = os.path.join(run, f"launch-{n}")
        if not os.path.exists(stem + ".stamp"):
            continue
        events = trace.read_events(trace.chosen_trace(stem + ".trace", stem + ".probe"))
        launched = int(first_word(stem + ".stamp") or 0)
        for values, value in ((from_start, trace.first_frame_from_start(events)),
                              (from_launch, trace.first_frame_from_launch(events, launched))):
            if value is not None:
                values.append(value)
    if not from_start and not from_launch:
        return {}, {}
    return ({"first_frame": stats.median_and_worst(from_start),
             "first_frame_launch": stats.median_and_worst(from_launch)},
            {"first_frames": f"First frames over {launches} launches, ms from the host's start: "
                             f"{' '.join(f'{v:.1f}' for v in from_start)}; from the launch: "
                             f"{' '.join(f'{v:.1f}' for v in from_launch)}."})


def first_picture(run):
    """The title picture seen from outside, from the launch, in whole ms."""
    words = read_text(os.path.join(run, "first-picture")).split()
    if len(words) < 3:
        return {}, {}
    shown = (int(words[1]) - int(words[0])) // 1000
    return ({"first_picture_outside": str(shown)},
            {"first_picture": f"Seen from outside, the window showed the title picture {shown} ms "
                              f"after the launch (screenshots taken: {words[2]}; each takes a "
                              "while, so this is an upper bound)."})


def window_size(run):
    """"WIDTH x HEIGHT" of the window, as xdotool gave it, or "? x ?"."""
    geometry = read_text(os.path.join(run, "window.geometry"))
    return f"{value_of('WIDTH', geometry) or '?'} x {value_of('HEIGHT', geometry) or '?'}"


def window_trace(run):
    """The trace the window host's figures come from."""
    return trace.chosen_trace(os.path.join(run, "trace.txt"), os.path.join(run, "probe.txt"))


def trace_source(run):
    if window_trace(run) == os.path.join(run, "trace.txt"):
        return {"trace": "First frame and input figures from the window host's own trace "
                         "(PICSWAP_TRACE)."}
    return {"trace": "First frame and input figures from the probe preloaded into SDL "
                     "(bench/sdl_probe): the window host wrote no trace of its own "
                     "(PICSWAP_TRACE)."}


def presenting(run):
    """Drawing to present of every frame in the window."""
    if not os.path.exists(window_trace(run)):
        return {}, {}
    times = trace.present_times(trace.read_events(window_trace(run)))
    return ({"present": stats.median_p99_worst(times), "present_count": str(len(times))},
            {"present": f"Drawing to present in the window of {window_size(run)}: "
                        f"{len(times)} frames."})


def input_to_frame(run):
    """Median and worst of the timed gestures, and the same by kind in the order they first come."""
    if not os.path.exists(window_trace(run)):
        return {}, {}
    marks = trace.read_events(os.path.join(run, "marks.txt"))
    latencies = trace.input_latencies(marks, trace.read_events(window_trace(run)))
    kinds = [kind for kind in dict.fromkeys(kind for _, kind in marks)
             if any(timed == kind for _, timed in latencies)]
    by_kind = []
    for kind in kinds:
        values = [value for value, timed in latencies if timed == kind]
        by_kind.append(f"{kind} {stats.median(values):.1f} / {max(values):.1f} ({len(values)})")
    detail = {"input": f"Input to frame by kind (median / worst ms, count): {'; '.join(by_kind)}."}
    if not latencies:
        return {}, detail
    values = [value for value, _ in latencies]
    return ({"input_median": f"{stats.median(values):.3f}", "input_worst": f"{max(values):.3f}",
             "input_count": str(len(values))}, detail)


def drops(run, settings):
    """Drops the program did not take: each is marked "lost" in place of its cheat key."""
    kinds = [kind for _, kind in trace.read_events(os.path.join(run, "marks.txt"))]
    if not kinds:
        return {}
    return {"drops": f"Drops not taken by the program (click held {settings.get('click_hold')} s): "
                     f"{kinds.count('lost')} of {kinds.count('drop')} (the first drop follows "
                     f"{settings.get('seconds')} s with the pointer resting)."}


def memory(run):
    """Peak resident memory of the window host from its status at the end."""
    lines = [" ".join(line.split()) for line in
             read_text(os.path.join(run, "window.status")).splitlines()
             if re.search("VmHWM|RssAnon|RssFile", line)]
    peak = next((line.split()[1] for line in lines if line.startswith("VmHWM")), None)
    if peak is None:
        return {}, {}
    return ({"window_rss_mb": f"{int(peak) / 1024:.1f}"},
            {"window_rss": f"Window host memory: {','.join(lines)}."})


def capture(run):
    """The tones of the puzzle's start found in the capture of the sound."""
    path = os.path.join(run, "tone-capture.out")
    if not os.path.exists(path):
        return {}, {}
    out = read_text(path).rstrip("\n")
    return ({"capture_tones": f"{value_of('tones', out)} of {value_of('of', out)}",
             "capture_error": value_of("worst_error_ms", out),
             "capture_gaps": value_of("gaps", out)},
            {"capture": f"Sound capture (SDL disk audio driver): {out}."})


def window_figures(run, settings, clock_ticks):
    """All of the window host's figures and detail lines from the run's directory."""
    launches = int(settings.get("launches") or 0)
    parts = [cpu_sample(run, state, clock_ticks) for state in SAMPLED_STATES]
    parts += [first_frames(run, launches), first_picture(run), presenting(run), input_to_frame(run),
              memory(run), capture(run), full_screen(run), ({}, drops(run, settings)),
              ({"window_size": window_size(run)}, trace_source(run))]
    figures, details = {}, {}
    for found, lines in parts:
        figures.update(found)
        details.update(lines)
    return figures, details
