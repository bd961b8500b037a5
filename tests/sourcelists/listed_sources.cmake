# The library's source lists against a copy of its folders: a file added but not listed stops the
# next build, naming the file; a listed file that is gone stops the configure; a tree that matches
# its lists configures. Run with -DSOURCE_DIR=<repository> -DWORK_DIR=<scratch> -DGENERATOR=<name>.
file(REMOVE_RECURSE ${WORK_DIR})
file(COPY ${SOURCE_DIR}/palette/sources.cmake ${SOURCE_DIR}/palette/src ${SOURCE_DIR}/palette/include
  DESTINATION ${WORK_DIR}/tree/palette)
file(COPY ${SOURCE_DIR}/cmake/listedfiles.cmake DESTINATION ${WORK_DIR}/tree/cmake)
file(WRITE ${WORK_DIR}/tree/CMakeLists.txt
  "cmake_minimum_required(VERSION 3.18)\nproject(listed NONE)\ninclude(palette/sources.cmake)\n")

# Runs a command in the copy; expect is PASS or FAIL, and every further argument must appear in
# what it printed.
function(expect expect command)
  execute_process(COMMAND ${command} WORKING_DIRECTORY ${WORK_DIR}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if((expect STREQUAL "PASS") AND NOT (status EQUAL 0))
    message(FATAL_ERROR "${command} failed:\n${out}")
  elseif((expect STREQUAL "FAIL") AND (status EQUAL 0))
    message(FATAL_ERROR "${command} passed, but should have failed:\n${out}")
  endif()
  foreach(text ${ARGN})
    string(FIND "${out}" "${text}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${command} did not say ${text}:\n${out}")
    endif()
  endforeach()
endfunction()

set(tree ${WORK_DIR}/tree)
set(configure "${CMAKE_COMMAND};-S;${tree};-B;${WORK_DIR}/build;-G;${GENERATOR}")
expect(PASS "${configure}")

# Added after the configure: found by the next build, every one named.
file(TOUCH ${tree}/palette/src/forgotten.cpp ${tree}/palette/include/wxstowlet/forgotten.h)
expect(FAIL "${CMAKE_COMMAND};--build;${WORK_DIR}/build" "palette/src/forgotten.cpp"
  "palette/include/wxstowlet/forgotten.h")
file(REMOVE ${tree}/palette/src/forgotten.cpp ${tree}/palette/include/wxstowlet/forgotten.h)
expect(PASS "${configure}")

file(REMOVE ${tree}/palette/src/tab.cpp)
expect(FAIL "${configure}" "do not exist" "palette/src/tab.cpp")
