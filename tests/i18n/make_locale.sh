#!/usr/bin/env bash
# make_locale.sh <localedef> <folder> <locale> <charmap>: compiles one locale into folder (used
# through LOCPATH), leaving the system's locales alone.
set -uo pipefail
localedef=$1 folder=$2 locale=$3 charmap=$4
mkdir -p "$folder" || exit 1
# localedef exits 1 for warnings about the locale sources; what counts is a usable locale.
"$localedef" -i "$locale" -f "$charmap" "$folder/$locale.$charmap" || true
[ -f "$folder/$locale.$charmap/LC_CTYPE" ] ||
  { echo "make_locale: no $locale.$charmap made" >&2; exit 1; }
