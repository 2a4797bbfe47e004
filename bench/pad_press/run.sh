#!/usr/bin/env bash
# Runs the pad press benchmark on a private sound server with a null sink. The build must exist.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
exec "$root/bench/with_null_sink.sh" "$root/build/bench/pad_press/bench_pad_press" "$@"
