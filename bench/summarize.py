# SPDX-FileCopyrightText: 2026 Equipe Rodaluz
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads lines "NAME STARTUP_MS RSS_KB CPU_PCT WAKEUPS_PER_S" and prints medians and ratios to
the reference."""
import statistics
import sys

rows = {"rodaluz": [], "reference": []}
for line in sys.stdin:
    name, *values = line.split()
    rows[name].append([float(v) for v in values])
medians = {name: [statistics.median(c) for c in zip(*values)] for name, values in rows.items()}
measures = [
    ("start-up to window mapped (ms)", "<= 1.15 x reference"),
    ("resident memory after 2 s (kB)", "<= 1.05 x reference"),
    ("idle CPU (% of one core)", "<= 0.5 % of one core and 1.05 x reference"),
    ("idle wake-ups (per s)", "<= 1.05 x reference"),
]
print(f"{len(rows['rodaluz'])} rounds each, medians")
print(f"{'measure':34} {'rodaluz':>10} {'reference':>10} {'ratio':>6}  target")
for i, (label, target) in enumerate(measures):
    ours, floor = medians["rodaluz"][i], medians["reference"][i]
    print(f"{label:34} {ours:10.2f} {floor:10.2f} {ours / floor:6.2f}  {target}")
