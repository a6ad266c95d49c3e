"""Full screen on a large desktop: drawing to present from the mark at the title key on, and the
frames before it given apart."""

import os
import re

from readings import stats, trace
from readings.workdir import first_word, read_text


def window_size(xwininfo):
    """"WIDTH x HEIGHT" from xwininfo's description of the window, or "?"."""
    width = re.search(r"^\s*Width:\s*(\S+)", xwininfo, re.MULTILINE)
    height = re.search(r"^\s*Height:\s*(\S+)", xwininfo, re.MULTILINE)
    return f"{width.group(1)} x {height.group(1)}" if width and height else "?"


def full_screen(run):
    desktop = first_word(os.path.join(run, "full-screen.desktop"))
    if not desktop:
        return {}, {}
    events = trace.read_events(os.path.join(run, "full-screen.trace"))
    since = int(first_word(os.path.join(run, "full-screen.mark")) or 0)
    measured = trace.present_times(events, since)
    earlier = trace.present_times(events, 0, since)
    manager = "" if first_word(os.path.join(run, "full-screen.wm")) else \
        " (no window manager: jwm not found)"
    window = window_size(read_text(os.path.join(run, "full-screen.xwininfo")))
    return ({"full_screen_present": stats.median_p99_worst(measured)},
            {"full_screen": f"Full screen on a {desktop} desktop{manager}: the window {window}, "
                            f"drawing to present over {len(measured)} frames from the title key on "
                            "(the menu, the puzzle's start, 6 cheat views opened and closed); the "
                            "frames before it, from the launch, the switch to full screen and the "
                            f"title: {''.join(f'{t:.3f} ' for t in earlier)}ms."})
