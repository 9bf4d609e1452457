#!/usr/bin/env python3
"""The floors of src/game, and the includes between its subsystems.

    scripts/layers.py [src/game]          the include table, floor by floor
    scripts/layers.py --check [src/game]  fails on an include that runs up a
                                          floor and is not one of KEPT_UP

Each subsystem includes only those on lower floors (and its own files). A
subsystem missing from FLOORS fails the check, so a new folder gets a floor.
"""
import collections
import os
import re
import sys

# Bottom to top. Subsystems on one floor do not include each other.
FLOORS = [
    ["save"],                # stored keys and numbers, the progress file
    ["audio", "ads"],        # the sound players; the advertising door
    ["navigation"],          # a screen's way back and home
    ["tracks"],              # maps, levels, the track and the career chain
    ["wallet"],              # coins: the wallet, its counters and coin flights
    ["driving"],             # the car, its pedals and gauges, the gameplay manager
    ["race", "effects"],     # the race against the rivals; presentation effects
    ["rewards"],             # gift box, timers, offers and their pacing
    ["garage", "minigames"],
    ["shell"],               # splash, loading, main page, mode choice, grown-ups, advert callers
    ["app"],                 # the program's top: composition, command line, autoplay, focus
]

# Includes that run up a floor on purpose: (including file, included header).
KEPT_UP = {
    # The career step a finished race applies depends on the stars the
    # ranking has just given; the ranking calls the track, which reads them.
    ("tracks/TerrianHandler.cpp", "race/Rank_Count.h"),
    # The results' stars close the ranking's "player crossed" flag once they
    # have been shown.
    ("driving/Star_Controller.cpp", "race/Rank_Count.h"),
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"game/([^/"]+)/([^"]+)"')


def floor_of():
    return {sub: i for i, floor in enumerate(FLOORS) for sub in floor}


def includes(root):
    """(subsystem, file relative to root, included subsystem, header) for each game include."""
    for sub in sorted(os.listdir(root)):
        top = os.path.join(root, sub)
        if not os.path.isdir(top):
            continue
        for folder, _, names in os.walk(top):
            for name in sorted(names):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(folder, name)
                rel = os.path.relpath(path, root)
                with open(path, encoding="utf-8") as f:
                    for line in f:
                        m = INCLUDE.match(line)
                        if m:
                            yield sub, rel, m.group(1), m.group(1) + "/" + m.group(2)


def table(root):
    order = [s for floor in FLOORS for s in floor]
    order += sorted(s for s in os.listdir(root) if os.path.isdir(os.path.join(root, s)) and s not in order)
    counts = collections.Counter((a, b) for a, _, b, _ in includes(root) if a != b)
    lines = ["| A includes B, n times | " + " | ".join(order) + " |", "|---" * (len(order) + 1) + "|"]
    for a in order:
        cells = [str(counts[(a, b)]) if counts[(a, b)] else "·" for b in order]
        lines.append(f"| **{a}** | " + " | ".join(cells) + " |")
    return "\n".join(lines)


def check(root):
    floors = floor_of()
    faults = []
    for sub in sorted(os.listdir(root)):
        if os.path.isdir(os.path.join(root, sub)) and sub not in floors:
            faults.append(f"src/game/{sub} has no floor in scripts/layers.py")
    for a, rel, b, header in includes(root):
        # A folder without a floor is reported above; a header in no folder does not build.
        if a == b or a not in floors or b not in floors:
            continue
        if floors[b] >= floors[a] and (rel, header) not in KEPT_UP:
            side = "the same floor" if floors[b] == floors[a] else "a higher floor"
            faults.append(f"{rel} includes game/{header}, on {side}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


def main(argv):
    args = [a for a in argv if not a.startswith("--")]
    root = args[0] if args else os.path.join(os.path.dirname(__file__), "..", "src", "game")
    if "--check" in argv:
        return check(root)
    print(table(root))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
