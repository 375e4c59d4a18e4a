#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Equipe Rodaluz
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a command on an X server of its own: a private Xvfb that picks a free display number itself.
# Usage: on_xvfb.sh COMMAND [ARG]...
set -uo pipefail
runtime=$(mktemp -d)
chmod 700 "$runtime"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$runtime/display" 2>"$runtime/xvfb.log" &
server=$!
cleanup() {
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  rm -rf "$runtime"
}
trap cleanup EXIT

for _ in $(seq 100); do [[ -s "$runtime/display" ]] && break; sleep 0.1; done
if [[ ! -s "$runtime/display" ]]; then
  echo "Xvfb did not start" >&2
  cat "$runtime/xvfb.log" >&2
  exit 1
fi
DISPLAY=:$(<"$runtime/display") XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb "$@"
