#!/usr/bin/env bash
# Start-up time of the release app: exec to the first presented main-menu frame, median and minimum
# of 10 runs, in a window on a virtual X server (xvfb-run) with the software GL driver.
#   bench/startup.sh [BUILD_DIR] [extra zanth binaries to compare, run in turn with it]
# BUILD_DIR defaults to build/release; it must hold app/zanth and bench/bench_startup.
# RUNS and SCENE override the number of runs (10) and the scene (MainMenu).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/release}"
shift || true
[[ -x "$build/bench/bench_startup" && -x "$build/app/zanth" ]] || {
    echo "startup.sh: build $build first: cmake --build $build --target zanth bench_startup" >&2
    exit 2
}
command -v xvfb-run >/dev/null || { echo "startup.sh: needs xvfb-run (apt-get install xvfb)" >&2; exit 2; }
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
exec xvfb-run -a -s "-screen 0 1080x1920x24" \
    "$build/bench/bench_startup" --runs "${RUNS:-10}" --scene "${SCENE:-MainMenu}" \
    "$build/app/zanth" "$@"
