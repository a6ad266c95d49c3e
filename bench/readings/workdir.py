"""Plain reading of the working directory's files: text, "key=value" output, the settings and the
machine's description."""

import os
import re

QUOTES = "\"'"


def read_text(path):
    """The file's text, or "" when it is missing."""
    try:
        with open(path, encoding="utf-8", errors="replace") as file:
            return file.read()
    except FileNotFoundError:
        return ""


def first_word(path):
    """The first word of the file, or "" when there is none."""
    words = read_text(path).split()
    return words[0] if words else ""


def value_of(key, text):
    """The value of "key=value" in a program's output: on the first line that has the key, its last
    occurrence; "" if none."""
    pattern = re.compile(r"\b" + re.escape(key) + r"=([^ \n]*)")
    for line in text.splitlines():
        found = pattern.findall(line)
        if found:
            return found[-1]
    return ""


def settings(work):
    """The run's settings: "name=value" lines of the file settings."""
    pairs = {}
    for line in read_text(os.path.join(work, "settings")).splitlines():
        name, _, value = line.partition("=")
        pairs[name] = value
    return pairs


def clock_ticks(work):
    """Clock ticks a second of the machine that made the readings."""
    recorded = first_word(os.path.join(work, "machine", "clock-ticks"))
    return int(recorded) if recorded else os.sysconf("SC_CLK_TCK")


def machine(work):
    """The machine's description, as the table's heading gives it."""
    folder = os.path.join(work, "machine")
    cpu = value_of_line(r"model name\s*: (.*)", read_text(os.path.join(folder, "cpuinfo")))
    system = value_of_line(r'PRETTY_NAME=(.*)', read_text(os.path.join(folder, "os-release")))
    load = " ".join(read_text(os.path.join(folder, "loadavg")).split()[:3])
    cores, kernel, sdl = (first_word(os.path.join(folder, name))
                          for name in ("nproc", "kernel", "sdl"))
    return (f"{cpu}, {cores} cores, {system.strip(QUOTES)}, Linux {kernel}, SDL {sdl or '?'}, "
            f"load average at the start {load}")


def value_of_line(pattern, text):
    """The first group of the first line matching pattern, or ""."""
    for line in text.splitlines():
        found = re.match(pattern, line)
        if found:
            return found.group(1)
    return ""


def run_date(work):
    return first_word(os.path.join(work, "machine", "date"))


def sdl_settings(work):
    """The SDL variables the window host saw, but the audio driver the script chooses itself, each
    followed by a space as the heading gives them."""
    lines = read_text(os.path.join(work, "sdl-env")).splitlines()
    return "".join(line + " " for line in lines
                   if line.startswith("SDL_") and not line.startswith("SDL_AUDIODRIVER="))
