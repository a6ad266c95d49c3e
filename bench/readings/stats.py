"""Median, 99th percentile and worst of a list of figures, taken as the benchmark always has."""

import math


def median(values):
    """The middle of the sorted values; of an even count, the lower of the two middle ones."""
    ordered = sorted(values)
    return ordered[(len(ordered) + 1) // 2 - 1]


def percentile_99(values):
    """The value at place ceil(n * 0.99) of the n sorted values, counted from 1."""
    ordered = sorted(values)
    return ordered[math.ceil(len(ordered) * 0.99) - 1]


def rounded(value, places):
    """The value as it reads when printed with this many decimal places."""
    return float(f"{value:.{places}f}")


def median_p99_worst(values):
    """"median / 99th percentile / worst" in ms to 0.01, or "" without values."""
    if not values:
        return ""
    return f"{median(values):.2f} / {percentile_99(values):.2f} / {max(values):.2f}"


def median_and_worst(values):
    """"median / worst" to 0.1, or "" without values."""
    if not values:
        return ""
    return f"{median(values):.1f} / {max(values):.1f}"
