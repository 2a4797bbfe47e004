#!/usr/bin/env bash
# Builds the whole project with AddressSanitizer (with its LeakSanitizer) and
# UndefinedBehaviorSanitizer in build-sanitize/ and runs every test there. Run by hand:
#
#   tools/sanitize.sh            # configure on first use, build, run the suite
#   tools/sanitize.sh -R Mixer   # further arguments go to ctest
#
# It uses clang, so a second compiler also reads every source. A finding stops the test that
# meets it with a report on its output; nothing is suppressed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-sanitize"
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"

if [ ! -f "$build/build.ninja" ]; then
  # The machine is shared: the same pool of compiles and links as build/.
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
    -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_JOB_POOLS="compile=3;link=2" -DCMAKE_JOB_POOL_COMPILE=compile \
    -DCMAKE_JOB_POOL_LINK=link
fi

# The build runs the program's own tools (the sound maker, the settings template) under the
# sanitizers too.
export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cmake --build "$build"

cd "$build"
# Slower and larger than the plain build: half the jobs of ./test, a longer timeout.
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(($(nproc) / 2))" --timeout 900 "$@"
