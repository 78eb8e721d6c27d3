#!/bin/sh
# Rewrites resources/texts/en.json, the list of every localised key with its
# English text, from the ARVELO_LOCALISED lines of the sources. Run it after
# adding, renaming or rewording a localised constant; a test fails until the
# list agrees with the declarations.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
exec perl "$root/scripts/localised-keys.pl" "$root" --write
