#!/usr/bin/env bash
# po_complete.sh <msgcmp> <msgfmt> <lang.po> <domain.pot>
# Fails for a catalog msgfmt refuses; a catalog that lacks translations of messages the template
# has (new messages, untranslated or fuzzy ones) is reported and the test is skipped (exit 77),
# so that a new message does not stop its author's landing before its translation is written.
set -uo pipefail
msgcmp=$1 msgfmt=$2 po=$3 pot=$4
"$msgfmt" --check -o /dev/null "$po" ||
  { echo "po_complete: $po is refused by msgfmt" >&2; exit 1; }
if ! "$msgcmp" "$po" "$pot"; then
  echo "po_complete: $po lacks translations of the messages above;" \
    "cmake --build <build> --target stowlet-update-po merges them in for translating" >&2
  exit 77
fi
