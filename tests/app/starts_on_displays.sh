#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Equipe Rodaluz
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program starts wherever the toolkit can open a display: natively under a Wayland compositor
# (weston's headless backend in a private runtime folder), in a Wayland session without X, and on X11
# when the platform list puts Wayland first. Each time it must come up without a word on standard
# error, stay up, and end by SIGTERM as asked, not by a crash.
# Usage: starts_on_displays.sh PROGRAM
set -uo pipefail
program=$1
runtime=$(mktemp -d)
chmod 700 "$runtime"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$runtime"
}
trap cleanup EXIT

wait_for() { # PATH: waits up to 10 s for it to appear
  for _ in $(seq 100); do [[ -e $1 ]] && return 0; sleep 0.1; done
  return 1
}

export XDG_RUNTIME_DIR=$runtime
weston --backend=headless-backend.so --socket=wayland-0 --idle-time=0 \
  >"$runtime/weston.log" 2>&1 &
pids+=($!)
wait_for "$runtime/wayland-0" || { echo "weston did not start" >&2; cat "$runtime/weston.log"; exit 1; }

# -displayfd lets the server pick a free display number and write it down once it listens.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$runtime/display" 2>"$runtime/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [[ -s "$runtime/display" ]] && break; sleep 0.1; done
[[ -s "$runtime/display" ]] || { echo "Xvfb did not start" >&2; cat "$runtime/xvfb.log" >&2; exit 1; }
display=:$(<"$runtime/display")

failures=0
# runs NAME quiet|may-warn [VAR=VALUE | -u VAR]...
runs() {
  local name=$1 quiet=$2
  shift 2
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "$@" \
    "$program" >"$runtime/out" 2>"$runtime/err" &
  local pid=$!
  sleep 3
  local problem=""
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    problem="it ended by itself with status $?"
  else
    kill -TERM "$pid"
    local status=0
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then
      kill -KILL "$pid"
      problem="it did not end when asked"
    fi
    wait "$pid"
    status=$?
    [[ -n $problem ]] || ((status == 128 + 15)) || problem="it ended with status $status, not by SIGTERM"
  fi
  if [[ -z $problem && $quiet == quiet && ( -s "$runtime/err" || -s "$runtime/out" ) ]]; then
    problem="it printed something"
  fi
  if [[ -n $problem ]]; then
    printf '%s: %s\n' "$name" "$problem" >&2
    cat "$runtime/out" "$runtime/err" >&2
    failures=$((failures + 1))
  else
    printf '%s: started quietly, stayed up and ended when asked\n' "$name"
  fi
}

runs "Wayland" quiet WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM=wayland
runs "Wayland on the default socket" quiet QT_QPA_PLATFORM=wayland
runs "Wayland session without X" quiet WAYLAND_DISPLAY=wayland-0 XDG_SESSION_TYPE=wayland
runs "Wayland socket only, toolkit's choice" quiet WAYLAND_DISPLAY=wayland-0
# With no compositor there the toolkit says why it falls back to X11; that is its own report.
runs "X11 with Wayland first in the list" may-warn DISPLAY="$display" "QT_QPA_PLATFORM=wayland;xcb"
runs "X11" quiet DISPLAY="$display"

((failures == 0))
