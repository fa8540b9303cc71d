#!/usr/bin/env bash
# Builds the debug configuration (AddressSanitizer and UndefinedBehaviorSanitizer) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake --preset debug >/dev/null
cmake --build --preset debug
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
# The software GL driver rasterises on the calling thread: no driver threads are left running when
# LeakSanitizer stops the process at exit (its tracer can crash on one that is just ending).
export LP_NUM_THREADS="${LP_NUM_THREADS:-0}"
# Nor does the driver's shader-cache writer thread.
export MESA_SHADER_CACHE_DISABLE="${MESA_SHADER_CACHE_DISABLE:-true}"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
# LeakSanitizer's own tracer now and then crashes at exit ("Tracer caught signal 11") after a test
# has passed, about once in several hundred test processes; a failed test runs once more, so a
# real failure still fails twice.
ctest --preset debug --repeat until-pass:2 "$@"
