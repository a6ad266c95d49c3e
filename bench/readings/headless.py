"""The figures that need no window: the whole game on the headless host, and tone pacing."""

import os
import re

from readings.workdir import read_text, value_of


def headless_game(work):
    """The replayed game's wall time against its virtual time, and its peak memory."""
    out = read_text(os.path.join(work, "headless-game.out"))
    wall = read_text(os.path.join(work, "replay.wall")).split()
    if not out or len(wall) < 2:
        return {}, {}
    virtual_ms = value_of("virtual_ms", out)
    replay_ms = f"{(int(wall[1]) - int(wall[0])) / 1e6:.1f}"
    replay_kb = int(read_text(os.path.join(work, "replay.time")).split()[1])
    in_process = f"{value_of('wall_ms', out)} ms for {virtual_ms} ms virtual " \
                 f"({value_of('ratio', out)} x)"
    commands = read_text(os.path.join(work, "game.commands")).count("\n")
    figures = {"game_inprocess": in_process, "game_wall": replay_ms, "game_virtual": virtual_ms,
               "game_ratio": f"{float(virtual_ms) / float(replay_ms):.0f}",
               "headless_rss_mb": f"{replay_kb / 1024:.1f}"}
    detail = (f"Headless game: {value_of('moves', out)} moves to solve the board, {commands} "
              "commands (start, solve, name entry, scores, leave, end screen). In-process "
              f"(bench_headless_game): {in_process}, peak RSS "
              f"{int(value_of('maxrss_kb', out)) / 1024:.1f} MB.")
    return figures, {"game": detail}


def worst_run(pattern, text):
    """The largest of the values pattern finds, one a line, as printed; "" if none."""
    found = [match.group(1) for match in (re.match(pattern, line) for line in text.splitlines())
             if match]
    return max(found, key=lambda value: float(value or 0), default="")


def tone_pacing(work):
    """The worst of bench_tone_pacing's runs: the largest ratio, CPU share and late wake-ups."""
    out = read_text(os.path.join(work, "tone-pacing.out"))
    if not out:
        return {}
    return {"tone_ratio": worst_run(r".*ratio ([0-9.]*);", out),
            "tone_cpu": worst_run(r".*process CPU ([0-9.]*)% of wall", out),
            "tone_late": worst_run(r".*later than one period: ([0-9]*),", out)}
