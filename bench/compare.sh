#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Equipe Rodaluz
# SPDX-License-Identifier: GPL-3.0-or-later
# Compares Rodaluz with the reference window (the toolkit floor) on start-up time, resident
# memory 2 s after start, and idle CPU and wake-ups with both animations running. The two programs
# run alternately, ROUNDS times each, on a private Xvfb display, first at a scale factor of 1 and
# then of 2; medians and ratios are printed for each.
#
#   bench/compare.sh [ROUNDS] [IDLE_SECONDS]     (defaults: 7 rounds, 20 s)
#
# Needs a release build: cmake --workflow --preset release (or make build).
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-7}
idle=${2:-20}
build=build/release
probe=$build/bench/window-probe
program=$build/app/rodaluz
reference=$build/bench/reference-window
for f in "$probe" "$program" "$reference"; do
  [[ -x $f ]] || { echo "compare.sh: $f is missing; build the release preset first" >&2; exit 1; }
done

run() {
  QT_SCALE_FACTOR=$1 xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    for ((i = 0; i < '"$rounds"'; i++)); do
      echo "rodaluz $('"$probe"' Lumivia '"$idle"' '"$program"')"
      echo "reference $('"$probe"' Reference '"$idle"' '"$reference"')"
    done' 2>/dev/null
}

for scale in 1 2; do
  echo "scale factor $scale, load $(cut -d' ' -f1-3 /proc/loadavg)"
  run "$scale" | python3 bench/summarize.py
done
