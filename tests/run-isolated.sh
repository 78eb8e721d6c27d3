#!/bin/sh
# Runs one test program headless in a fresh, private home folder.
set -eu
home=$(mktemp -d "${TMPDIR:-/tmp}/arvelo-test.XXXXXX")
trap 'rm -rf "$home"' EXIT INT TERM
mkdir -p "$home/.local/share" "$home/.config" "$home/.cache" "$home/run"
chmod 700 "$home/run"
HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" \
XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/run" \
QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 LANG=C.UTF-8 \
    "$@"
