#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (every library instrumented) and runs them:
#   fuzz/run.sh 600               every target for 600 seconds, several at once
#   fuzz/run.sh level_json 60     one target (or several: fuzz/run.sh level_json png_image 60)
# Each target runs in libFuzzer's fork mode, so a crash, hang or leak is saved and the run goes on;
# the summary gives per target the inputs run, the final coverage (cov: edges, ft: features) and
# the findings, saved under build/fuzz/findings/<name>/. The inputs found are kept under
# build/fuzz/corpus/<name>/; fuzz/corpus/<name>/ is the committed seed corpus.
# Environment: FUZZ_PARALLEL (targets at once; default half the cores, at most 6),
# FUZZ_BUILD_DIR (default build/fuzz), FUZZ_ARGS (extra libFuzzer flags).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

usage() { echo "usage: fuzz/run.sh SECONDS | fuzz/run.sh NAME... SECONDS" >&2; exit 2; }
(( $# >= 1 )) || usage
seconds=${!#}
only=("${@:1:$#-1}")
[[ $seconds =~ ^[0-9]+$ ]] || usage

build=${FUZZ_BUILD_DIR:-$root/build/fuzz}
cc=$(command -v clang || command -v clang-14 || true)
cxx=$(command -v clang++ || command -v clang++-14 || true)
if [[ -z $cc || -z $cxx ]]; then
  echo "fuzz/run.sh: clang not found; run scripts/install-deps.sh" >&2
  exit 1
fi

CC=$cc CXX=$cxx cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZANTH_FUZZ=ON -DZANTH_SANITIZE=OFF -DZANTH_BUILD_TESTS=OFF -DZANTH_BUILD_BENCH=OFF >/dev/null

all=$(sed -n 's/^ *"\([a-z_0-9]*\) .*Fuzz\.cpp.*/\1/p' fuzz/CMakeLists.txt)
targets=$all
if (( ${#only[@]} )); then
  for name in "${only[@]}"; do
    grep -qx "$name" <<<"$all" || { echo "fuzz/run.sh: no target '$name' (have: $(echo $all))" >&2; exit 2; }
  done
  targets=${only[*]}
fi
cmake --build "$build" --target $(printf 'fuzz_%s ' $targets)

cores=$(nproc)
parallel=${FUZZ_PARALLEL:-$(( cores / 2 > 6 ? 6 : (cores / 2 < 1 ? 1 : cores / 2) ))}
logs=$build/logs
mkdir -p "$logs"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy LP_NUM_THREADS=0 MESA_SHADER_CACHE_DISABLE=true
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1:intercept_tls_get_addr=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"

run_one() {
  local name=$1
  local corpus=$build/corpus/$name findings=$build/findings/$name
  mkdir -p "$corpus" "$findings"
  touch "$logs/$name.log.start"  # findings newer than this are this run's
  # The scratch files a target writes go to its own folder, removed afterwards.
  local scratch
  # Memory-backed when the machine has it: the store target writes a database every input.
  local tmp=${TMPDIR:-/tmp}
  [[ -d /dev/shm && -w /dev/shm ]] && tmp=/dev/shm
  scratch=$(mktemp -d "$tmp/zanth-fuzz-$name.XXXXXX")
  # shellcheck disable=SC2086
  TMPDIR=$scratch "$build/fuzz/fuzz_$name" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 \
    -ignore_ooms=1 -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024 -max_len=16384 \
    -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$findings/" \
    ${FUZZ_ARGS:-} "$corpus" "$root/fuzz/corpus/$name" >"$logs/$name.log" 2>&1 || true
  rm -rf "$scratch"
}

echo "fuzz/run.sh: $(wc -w <<<"$targets") target(s), ${seconds}s each, $parallel at a time; logs in $logs"
running=0
for name in $targets; do
  run_one "$name" &
  running=$((running + 1))
  if (( running >= parallel )); then
    wait -n || true
    running=$((running - 1))
  fi
done
wait

# Summary: the last progress line of each log holds the inputs run and the coverage.
printf '\n%-18s %12s %8s %8s %8s  %s\n' target runs cov ft corpus findings
status=0
for name in $targets; do
  log=$logs/$name.log
  line=$(grep -E '^#[0-9]+.*cov: ' "$log" | tail -n 1 || true)
  runs=$(sed -nE 's/^#([0-9]+).*/\1/p' <<<"$line")
  cov=$(sed -nE 's/.*cov: ([0-9]+).*/\1/p' <<<"$line")
  ft=$(sed -nE 's/.* ft: ([0-9]+).*/\1/p' <<<"$line")
  corp=$(sed -nE 's/.* corp: ([0-9]+).*/\1/p' <<<"$line")
  found=$(find "$build/findings/$name" -type f -newer "$log.start" 2>/dev/null | wc -l || true)
  # Fork mode saves every failing input, so one fault may leave several files.
  kinds=$(find "$build/findings/$name" -type f -newer "$log.start" 2>/dev/null \
          | sed -E 's#.*/([a-z]+)-.*#\1#' | sort | uniq -c | awk '{printf "%s %s ", $1, $2}' || true)
  counts=$(sed -nE 's#.*oom/timeout/crash: ([0-9/]+).*#\1#p' <<<"$line")
  [[ -n $kinds ]] && kinds="$kinds(oom/timeout/crash $counts) in $build/findings/$name"
  [[ -z $line ]] && { runs=-; cov=-; ft=-; corp=-; kinds="did not run (see $log)"; status=1; }
  (( ${found:-0} > 0 )) && status=1
  printf '%-18s %12s %8s %8s %8s  %s\n' "$name" "${runs:--}" "${cov:--}" "${ft:--}" "${corp:--}" "${kinds:-none}"
done
exit $status
