#!/usr/bin/env bash
# Renders the icon's drawing, packaging/icon/interpolazione.svg, to the PNG
# sizes listed in packaging/Identity.cmake, beside it. Run it after changing
# the drawing and commit the PNGs: the build needs no SVG renderer.
# Needs rsvg-convert (Debian librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
sizes=$(sed -n 's/^set(INTERPOLAZIONE_ICON_SIZES \(.*\))$/\1/p' Identity.cmake)
for size in $sizes; do
  rsvg-convert --width "$size" --height "$size" icon/interpolazione.svg -o "icon/interpolazione-$size.png"
done
