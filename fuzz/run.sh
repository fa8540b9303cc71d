#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs one for a while:
#   fuzz/run.sh level_json 60      (target name, seconds)
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?target name, e.g. level_json}
seconds=${2:-60}
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZANTH_FUZZ=ON -DZANTH_BUILD_TESTS=OFF >/dev/null
cmake --build build/fuzz --target "fuzz_${target}"
mkdir -p "build/fuzz/corpus/${target}"
./build/fuzz/fuzz/fuzz_${target} -max_total_time="${seconds}" "build/fuzz/corpus/${target}" "fuzz/corpus/${target}"
