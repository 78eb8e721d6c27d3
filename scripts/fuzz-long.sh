#!/bin/sh
# Runs the fuzz targets long and minimises their committed corpora.
#
#   scripts/fuzz-long.sh [SECONDS] [TARGET...]
#
# Builds the sanitizer tree as ./test.sh does (Clang, ARVELO_FUZZ), then runs
# each target (all of them by default) for SECONDS (default 1800) from its
# committed corpus tests/fuzz/corpus/<target> and a working corpus in
# build-asan/fuzz-long/<target>. Afterwards the two are merged into the
# smallest set of inputs that covers as much (-merge=1), which replaces the
# committed corpus: review and commit it. FUZZ_JOBS=N runs N processes per
# target (default 1; mind a shared machine). A crash stops the script and
# leaves its reproducer in build-asan/fuzz-long/<target>/: turn it into a
# regression test before fixing it.
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-1800}
[ $# -gt 0 ] && shift
targets=${*:-"fuzz_settings fuzz_hingefile fuzz_materials fuzz_materialeditor fuzz_translations fuzz_updatecheck fuzz_numberparse fuzz_numberformat fuzz_rtf"}
jobs=${FUZZ_JOBS:-1}

scripts/install-deps.sh
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cmake -S . -B build-asan -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
    -DARVELO_SANITIZE=ON -DARVELO_FUZZ=ON -DARVELO_BENCHMARKS=OFF
# shellcheck disable=SC2086
cmake --build build-asan -j "$(nproc)" --target $targets

# The file readers write through QSaveFile, which syncs every file: keep
# their scratch folders in memory when the machine offers it.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    TMPDIR=/dev/shm
    export TMPDIR
fi
fork=""
[ "$jobs" -gt 1 ] && fork="-fork=$jobs"

for target in $targets; do
    binary=build-asan/tests/fuzz/$target
    work=build-asan/fuzz-long/$target
    committed=tests/fuzz/corpus/$target
    dict=""
    [ -f "tests/fuzz/$target.dict" ] && dict="-dict=tests/fuzz/$target.dict"
    echo "== $target: $seconds s"
    mkdir -p "$work"
    # shellcheck disable=SC2086
    if ! tests/run-isolated.sh tests/fuzz/run-fuzz.sh "$binary" "$committed" "$work" \
        -max_total_time="$seconds" $fork $dict >"$work/log" 2>&1; then
        tail -n 40 "$work/log"
        echo "$target failed: its reproducer lies in $work/" >&2
        exit 1
    fi
    grep -E "^Done|^stat::" "$work/log" || tail -n 3 "$work/log"

    minimised=$work/minimised
    rm -rf "$minimised"
    mkdir -p "$minimised"
    tests/run-isolated.sh "$binary" -merge=1 "$minimised" "$committed" "$work/corpus" >"$work/merge.log" 2>&1
    rm -rf "$committed"
    mv "$minimised" "$committed"
    echo "$target: $(ls "$committed" | wc -l) inputs, $(du -sk "$committed" | cut -f1) KiB"
done
echo "Corpora minimised under tests/fuzz/corpus (at most 1 MiB in all): review and commit them."
