"""The table of figures with their goals and verdicts, and the detail lines under it."""

FRAME_MS = 16.7
CPU_STATES = (("title", "CPU while waiting: title picture"),
              ("menu", "CPU while waiting: menu"),
              ("play", "CPU while waiting: play loop, nothing pressed"),
              ("preview", "CPU while waiting: preview, pointer resting"))
DETAIL_KEYS = ("input", "present", "full_screen", "drops", "capture", "first_frames",
               "first_picture", "game", "window_rss", "trace")
BEFORE_DETAIL_KEYS = ("input", "present", "full_screen", "drops", "capture", "first_frames")


def verdict(value, comparison, goal):
    """"yes" when the value meets the goal, "NO" when it does not, "n/a" without a value."""
    try:
        number = float(value)
    except (TypeError, ValueError):
        return "n/a"
    met = {"<=": number <= goal, "<": number < goal, ">=": number >= goal}[comparison]
    return "yes" if met else "NO"


def worst_of(value):
    """The last part of "median / ... / worst", or ""."""
    return value.rpartition(" / ")[2] if value and " / " in value else ""


def first_of(value):
    return value.split(" ")[0] if value else ""


def shown(value, unit=""):
    """The figure with its unit, or "not measured"."""
    return f"{value}{unit}" if value else "not measured"


def rows(now):
    """(figure, measured, goal, met, key of the baseline's figure, its unit) of each row."""
    get = now.get
    table = [(label, shown(get(f"cpu_{state}"), " % of one core"), "≤ 0.5 %",
              verdict(get(f"cpu_{state}"), "<=", 0.5), f"cpu_{state}", " %")
             for state, label in CPU_STATES]
    game = get("game_wall") and f"{get('game_wall')} ms / {get('game_virtual')} ms = " \
                                f"{get('game_ratio')} x faster"
    table += [
        ("CPU while the puzzle's opening tones and the scramble's 80 play",
         shown(get("cpu_tones"), " % of one core"), "≤ 1 %", verdict(get("cpu_tones"), "<=", 1),
         "cpu_tones", " %"),
        ("Sound capture: tones found of the puzzle's opening run", shown(get("capture_tones")),
         "all", verdict(first_of(get("capture_tones")), ">=", 83), "capture_tones", ""),
        ("Sound capture: worst error of a tone's length against its periods",
         shown(get("capture_error"), " ms"), "≤ 0.1 ms", verdict(get("capture_error"), "<=", 0.1),
         "capture_error", " ms"),
        ("Sound capture: gaps in the run", shown(get("capture_gaps")), "0",
         verdict(get("capture_gaps"), "<=", 0), "capture_gaps", ""),
        ("Tone pacing: scramble's 80 tones, wall / expected", shown(get("tone_ratio")), "1.00",
         verdict(get("tone_ratio"), "<=", 1.01), None, ""),
        ("Tone pacing: CPU while the tones pace the program",
         shown(get("tone_cpu"), " % of one core"), "none set", "n/a", None, ""),
        ("First frame: host start → first frame presented, median / worst",
         shown(get("first_frame"), " ms"), "≤ 150 ms",
         verdict(worst_of(get("first_frame")), "<=", 150), "first_frame", " ms"),
        ("First frame: launch of the process → first frame presented, median / worst",
         shown(get("first_frame_launch"), " ms"), "≤ 150 ms",
         verdict(worst_of(get("first_frame_launch")), "<=", 150), "first_frame_launch", " ms"),
        (f"Input → frame showing its effect, median ({get('input_count') or 0} moves, clicks, "
         "keys)", shown(get("input_median"), " ms"), f"≤ {FRAME_MS} ms",
         verdict(get("input_median"), "<=", FRAME_MS), "input_median", " ms"),
        ("Input → frame showing its effect, worst", shown(get("input_worst"), " ms"),
         f"≤ {FRAME_MS} ms", verdict(get("input_worst"), "<=", FRAME_MS), "input_worst", " ms"),
        (f"Drawing → present of a frame, window {get('window_size') or '? x ?'}, median / 99th "
         "percentile / worst", shown(get("present"), " ms"), "≤ 0.5 / 2 / 5 ms",
         verdict(worst_of(get("present")), "<=", 5), "present", " ms"),
        ("Drawing → present, full screen on 3840 x 2160, median / 99th percentile / worst",
         shown(get("full_screen_present"), " ms"), "≤ 8 ms worst",
         verdict(worst_of(get("full_screen_present")), "<=", 8), "full_screen_present", " ms"),
        ("Full game headless: wall / virtual time", shown(game), "≥ 100 x",
         verdict(get("game_ratio"), ">=", 100), None, ""),
        ("Peak memory (max RSS): window host", shown(get("window_rss_mb"), " MB"), "< 30 MB",
         verdict(get("window_rss_mb"), "<", 30), "window_rss_mb", " MB"),
        ("Peak memory (max RSS): headless host, full game", shown(get("headless_rss_mb"), " MB"),
         "< 30 MB", verdict(get("headless_rss_mb"), "<", 30), None, ""),
    ]
    return table


def table_lines(now, before=None):
    """The markdown table; with the baseline's figures, a column "Before" of them."""
    if before is None:
        lines = ["| Figure | Measured | Goal | Met |", "| --- | --- | --- | --- |"]
        return lines + [f"| {label} | {value} | {goal} | {met} |"
                        for label, value, goal, met, _, _ in rows(now)]
    lines = ["| Figure | Before | Measured | Goal | Met |", "|---|---|---|---|---|"]
    for label, value, goal, met, key, unit in rows(now):
        was = before.get(key, "") if key else ""
        lines.append(f"| {label} | {was + unit if was else ''} | {value} | {goal} | {met} |")
    return lines


def thread_lines(details):
    return [f"CPU by thread, {state}: {details.get(f'cpu_{state}') or 'none measurable'}."
            for state in ("title", "menu", "play", "preview", "tones")]


def detail_lines(now, details, before_details=None, baseline=""):
    """The lines under the table: CPU by thread, then each measurement's notes; the baseline's
    after them."""
    lines = thread_lines(details)
    lines.append(f"Tone pacing: wake-ups later than one period: {now.get('tone_late', '')} "
                 "(worst run).")
    lines += [details[key] for key in DETAIL_KEYS if details.get(key)]
    if before_details is not None:
        lines += ["", f"Before ({baseline}):"] + thread_lines(before_details)
        lines += [before_details[key] for key in BEFORE_DETAIL_KEYS if before_details.get(key)]
    return lines
