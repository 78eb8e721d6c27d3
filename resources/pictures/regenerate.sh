#!/bin/sh
# Draws the program's pictures again from their SVG sources in src/.
# Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert (imagemagick).
# Qt reads GIF but cannot write it, so the hinge drawing goes through
# ImageMagick: GIF knows only fully transparent or opaque pixels, so the soft
# edges are first laid on the main window's background colour, and a pixel
# stays only where the drawing covers at least 40 % of it.
set -eu
cd "$(dirname "$0")"
for tool in rsvg-convert convert; do
    command -v "$tool" >/dev/null || { echo "regenerate.sh: $tool is missing" >&2; exit 1; }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM

# png <source> <width> <height> <target>
png() {
    rsvg-convert -w "$2" -h "$3" "src/$1.svg" -o "$4"
}

png Web16x16 16 16 Web16x16.png
png Mail16x16 16 16 Mail16x16.png

# Flags at 16 x 11; the Dutch one also for scale factors 2 and 3.
for flag in us de fr es nl; do
    png "$flag" 16 11 "$flag.png"
done
png nl 32 22 nl@2x.png
png nl 48 33 nl@3x.png

png Variabelen-Transp 285 204 "$tmp/drawing.png"
convert "$tmp/drawing.png" \
    \( +clone -background '#A0BEF0' -alpha remove -alpha off \) \
    \( -clone 0 -alpha extract -threshold 40% \) \
    -delete 0 -alpha off -compose CopyOpacity -composite \
    Variabelen-Transp.gif
