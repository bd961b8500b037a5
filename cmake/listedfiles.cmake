# stowlet_require_listed(<list file> GLOBS <patterns...> FILES <listed files...>): the source lists
# are written by hand, so that each file is named on purpose; this stops the configure, naming
# each file, when a file matching one of the patterns is missing from the list, or when the list
# names a file that does not exist. The folders are looked at again before every build, so a
# file added later stops the next build the same way.
function(stowlet_require_listed list_file)
  cmake_parse_arguments(ARG "" "" "GLOBS;FILES" ${ARGN})
  file(GLOB present CONFIGURE_DEPENDS ${ARG_GLOBS})
  set(unlisted "")
  foreach(file ${present})
    if(NOT file IN_LIST ARG_FILES)
      list(APPEND unlisted ${file})
    endif()
  endforeach()
  if(unlisted)
    list(JOIN unlisted "\n  " shown)
    message(FATAL_ERROR "not listed in ${list_file} (add each where it belongs):\n  ${shown}")
  endif()
  set(missing "")
  foreach(file ${ARG_FILES})
    if(NOT EXISTS ${file})
      list(APPEND missing ${file})
    endif()
  endforeach()
  if(missing)
    list(JOIN missing "\n  " shown)
    message(FATAL_ERROR "${list_file} lists files that do not exist:\n  ${shown}")
  endif()
endfunction()
