#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Equipe Rodaluz
# SPDX-License-Identifier: GPL-3.0-or-later
#
# When no display can be opened the program says so in one line, naming the display it was
# pointed at, and exits with status 1, not with the toolkit's abort and core dump.
# Usage: display_failures.sh PROGRAM
set -uo pipefail
program=$1
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT

# A display number and a socket name that nobody serves.
number=87
while [[ -e /tmp/.X11-unix/X$number || -e /tmp/.X$number-lock ]]; do number=$((number + 1)); done
stale=:$number

failures=0
# expect NAME TEXT-THE-LINE-NAMES [VAR=VALUE | -u VAR]...
expect() {
  local name=$1 names=$2
  shift 2
  local out err status
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" \
    "$@" timeout 30 "$program" 2>"$runtime/err")
  status=$?
  err=$(<"$runtime/err")
  local problem=""
  if ((status != 1)); then
    problem="exit status $status, expected 1"
  elif [[ -n "$out" || "$err" == *$'\n'* || "$err" != rodaluz:* || "$err" != *xvfb-run* ]]; then
    problem="expected one line about the display"
  elif [[ "$err" != *"$names"* ]]; then
    problem="the line does not name $names"
  fi
  if [[ -n "$problem" ]]; then
    printf '%s: %s; it printed:\n%s%s\n' "$name" "$problem" "$out" "$err" >&2
    failures=$((failures + 1))
  else
    printf '%s: %s\n' "$name" "$err"
  fi
}

expect "nothing set" "name none"
expect "stale X display" "DISPLAY=$stale" DISPLAY=$stale
expect "stale X display, asked for" "DISPLAY=$stale" DISPLAY=$stale QT_QPA_PLATFORM=xcb
expect "missing Wayland socket" "WAYLAND_DISPLAY=rodaluz-gone" \
  WAYLAND_DISPLAY=rodaluz-gone QT_QPA_PLATFORM=wayland
expect "missing default Wayland socket" "wayland-0" QT_QPA_PLATFORM=wayland
expect "neither in the fallback list" "DISPLAY=$stale or WAYLAND_DISPLAY=rodaluz-gone" \
  DISPLAY=$stale WAYLAND_DISPLAY=rodaluz-gone "QT_QPA_PLATFORM=wayland;xcb"

((failures == 0))
