#!/bin/sh
# Installs the Debian packages Arvelo needs to build, run and test, when any
# of them is missing. Uses sudo when not run as root. Qt's translations give
# Qt's own texts (the file dialogs, standard buttons) in the interface
# language. LibreOffice (without its GUI) is there for a test that reads saved
# RTF documents back.
set -eu
packages="build-essential cmake ninja-build pkg-config qt6-base-dev qt6-translations-l10n libgl-dev
libbenchmark-dev libfontconfig-dev fonts-dejavu-core openssl ca-certificates clang libclang-rt-14-dev
libreoffice-writer-nogui xvfb"
missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
$sudo apt-get update
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing
