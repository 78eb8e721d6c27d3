#!/bin/sh
# Runs one fuzz target: run-fuzz.sh TARGET SEED_CORPUS WORK_DIR [libFuzzer options]
# New inputs go to WORK_DIR/corpus; the seed corpus is only read. A crash
# leaves its reproducer in WORK_DIR (crash-*, leak-*, timeout-*).
set -eu
target=$1
seeds=$2
work=$3
shift 3
mkdir -p "$work/corpus"
# The file readers write through QSaveFile, which syncs every file: keep
# their scratch folders in memory when the machine offers it.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    TMPDIR=/dev/shm
    export TMPDIR
fi
exec "$target" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$work/" "$@" "$work/corpus" "$seeds"
