#!/usr/bin/env bash
# Builds the debug configuration (AddressSanitizer and UndefinedBehaviorSanitizer) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake --preset debug >/dev/null
cmake --build --preset debug
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
# The software GL driver even where the machine has a GPU, so that pixel tests see the same pixels.
export LIBGL_ALWAYS_SOFTWARE="${LIBGL_ALWAYS_SOFTWARE:-1}"
export GALLIUM_DRIVER="${GALLIUM_DRIVER:-llvmpipe}"
# The software GL driver rasterises on the calling thread: no driver threads are left running when
# LeakSanitizer stops the process at exit (its tracer can crash on one that is just ending).
export LP_NUM_THREADS="${LP_NUM_THREADS:-0}"
# Nor does the driver's shader-cache writer thread.
export MESA_SHADER_CACHE_DISABLE="${MESA_SHADER_CACHE_DISABLE:-true}"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
# GCC 12's sanitizer runtime takes a dynamic TLS block that happens to start 16 bytes into a page
# for one with the header glibc dropped in 2.25, and LeakSanitizer's tracer then crashes at exit
# ("Tracer caught signal 11") after the test has passed: every time for a given test on a given
# machine, as it hangs on where memory lands. Not following __tls_get_addr avoids it.
export ASAN_OPTIONS="${ASAN_OPTIONS:-intercept_tls_get_addr=0}"
# A failed test runs once more, so a real failure still fails twice while a one-off (a driver
# thread just ending, say) does not fail the run.
status=0
ctest --preset debug --repeat until-pass:2 "$@" || status=$?
if [ "$status" -ne 0 ] && [ -s build/debug/Testing/Temporary/LastTestsFailed.log ]; then
  # What went wrong, last, where a reader of only the end of the log sees it: each failed test
  # run once more, and the lines of its output that say why.
  ctest --preset debug --rerun-failed --output-on-failure >build/debug/failed-tests.log 2>&1 || true
  echo "== why the failed tests failed (all of their output: build/debug/failed-tests.log)"
  grep -E "Failure|Expected|Which is|Value of|  Actual|ERROR|SUMMARY|Sanitizer|Tracer|signal|\[  FAILED  \]" \
    build/debug/failed-tests.log | cut -c1-240 | tail -n 60 || true
fi
exit "$status"
