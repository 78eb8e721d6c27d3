#!/bin/sh
# Renders the application icon (resources/icons/arvelo.svg) into the PNG
# sizes that the desktop and the window use. Run it after changing the
# drawing and commit the PNGs. Needs rsvg-convert (librsvg2-bin) and
# ImageMagick (imagemagick).
set -eu
cd "$(dirname "$0")/.."
source_svg=resources/icons/arvelo.svg
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM
for size in 16 32 48 256; do
    out=resources/icons/hicolor/${size}x${size}/apps/arvelo.png
    mkdir -p "$(dirname "$out")"
    rsvg-convert --width "$size" --height "$size" --output "$tmp/icon.png" "$source_svg"
    # No time stamps or other metadata: the same drawing gives the same file.
    convert "$tmp/icon.png" -strip "PNG32:$out"
    [ "$(identify -format '%wx%h' "$out")" = "${size}x${size}" ] || {
        echo "$out: wrong size" >&2
        exit 1
    }
done
echo "Icons written to resources/icons/hicolor."
