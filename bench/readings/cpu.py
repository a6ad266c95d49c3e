"""CPU shares from /proc stat lines read before and after a sample."""


def stat_fields(line):
    """The pid, the name and the fields after the name of a /proc stat line (the name, in
    parentheses, may hold spaces)."""
    opening, closing = line.index("("), line.rindex(")")
    return int(line[:opening]), line[opening + 1:closing], line[closing + 1:].split()


def ticks(line):
    """User and system clock ticks of a stat line (its 14th and 15th fields)."""
    rest = stat_fields(line)[2]
    return int(rest[11]) + int(rest[12])


def thread_ticks(lines, pid):
    """Ticks by thread name, the threads of one name added up; the process's own thread (the one
    whose id is the process's) is "program"."""
    by_name = {}
    for line in lines:
        if not line.strip():
            continue
        tid, name, _ = stat_fields(line)
        name = "program" if tid == pid else name.replace(" ", "_")
        by_name[name] = by_name.get(name, 0) + ticks(line)
    return by_name


def share(tick_count, clock_ticks, seconds):
    """Per cent of one core that tick_count ticks are over seconds."""
    return 100 * tick_count / clock_ticks / seconds


def thread_shares(before, after, clock_ticks, seconds):
    """(name, per cent) of each thread named in after that used any CPU over the sample."""
    shares = []
    for name, count in after.items():
        used = share(count - before.get(name, 0), clock_ticks, seconds)
        if used > 0:
            shares.append((name, used))
    return shares
