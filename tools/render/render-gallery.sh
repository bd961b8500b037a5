#!/usr/bin/env bash
# render-gallery.sh <stowlet-render> <skins folder> <pictures folder>: one <name>.png for every
# <name>.xml of the skins folder, on the current display.
set -euo pipefail
render=$1 skins=$2 out=$3
mkdir -p "$out"
for skin in "$skins"/*.xml; do
  name=$(basename "$skin" .xml)
  "$render" "$skin" "$out/$name.png"
  echo "rendered $out/$name.png"
done
