#!/usr/bin/env bash
# The start of Quillet-KV from its first line to its first window, with the settings file as
# installed and grown to 20 MB and to 162 MB (by comment lines, by one long value): bench_startup's
# ten starts for each, each file in a copy of build/program of its own. A grown file must start
# within a few tenths of a second of the installed one. Run it on a display of its own with a
# session bus:
#   xvfb-run -n 72 dbus-run-session bench/settings_file/start.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
mkdir "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
cp -r "$root/build/program" "$work/program"
settings="$work/program/einstellung/optionen.txt"
cp "$settings" "$work/installed.txt"

comment_lines() { # megabytes
  cat "$work/installed.txt"
  yes $'\'x\r' | head -c $(($1 * 1000 * 1000)) || true
}
long_value() { # megabytes
  cat "$work/installed.txt"
  printf 'stimme='
  head -c $(($1 * 1000 * 1000)) /dev/zero | tr '\0' x
  printf '\r\n'
}

run() { # description
  echo "== $1: $(du -h "$settings" | cut -f1)"
  "$root/build/bench/startup/bench_startup" "$work/program/Quillet-KV" >"$work/starts.txt" || true
  tail -1 "$work/starts.txt"
}

run "as installed"
for megabytes in 20 162; do
  comment_lines "$megabytes" >"$settings"
  run "grown by comment lines to $megabytes MB"
  long_value "$megabytes" >"$settings"
  run "grown by one value of $megabytes MB"
done
