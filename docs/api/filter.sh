#!/bin/sh
# Doxygen input filter: the public headers keep plain // comments; this turns them into
# documentation on the way in. The comment block before the include guard documents the file,
# a comment line documents what follows it, a trailing comment what stands before it, and the
# section rulers (// --- name ---) are left out.
exec sed -E \
  -e '1,/^#ifndef/{s#^// ?#/// #;1s#^#/// @file\n#}' \
  -e '/^[[:space:]]*\/\/ ---/d' \
  -e 's#^([[:space:]]*)//@([{}])$#\1///@\2#' \
  -e 's#^([[:space:]]*)// #\1/// #' \
  -e 's#^([[:space:]]*)//$#\1///#' \
  -e 's#^([[:space:]]*[^/[:space:]].*[^[:space:]])[[:space:]]+// (.*)$#\1 ///< \2#' \
  "$1"
