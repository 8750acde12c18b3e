#!/usr/bin/env bash
# Installs the dependencies, builds everything from scratch and runs every test:
# once in a normal build (g++) and once under AddressSanitizer and UBSan (clang++, which
# also builds the fuzz targets); then a short run of every fuzz target.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
bash scripts/install-deps.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DANALISADOR_FUZZ=ON
cmake --build build-asan -j "$jobs"
# The embedded database engine trips LeakSanitizer at process exit even when
# the program is right; address and undefined-behaviour checks stay on.
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

# A minute per fuzz target, two at a time.
bash scripts/fuzz.sh build-asan 60
