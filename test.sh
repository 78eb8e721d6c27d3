#!/bin/sh
# Builds Arvelo and runs every test (installing what is missing): once in a
# normal build (GCC), once built with Clang under AddressSanitizer and
# UndefinedBehaviorSanitizer, where every fuzz target also runs briefly, then
# every benchmark briefly, so that none can rot.
set -eu
cd "$(dirname "$0")"
scripts/install-deps.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cmake -S . -B build-asan -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
    -DARVELO_SANITIZE=ON -DARVELO_FUZZ=ON -DARVELO_BENCHMARKS=OFF
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs"

build/bench/arvelo_bench --benchmark_min_time=0.01
echo "All tests passed."
