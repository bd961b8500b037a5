# Script run by CTest: wxStowlet as a subproject of another project. Only the libraries are
# built (the build steps are counted), nothing is written into the consumer's cache or
# packaging, the static library works, and its installed package (CMake and pkg-config) too.
include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
set(build ${WORK_DIR}/build)
run(${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/subproject -B ${build} -G Ninja
    -DSTOWLET_SOURCE_DIR=${SOURCE_DIR} -DCONSUMER_DIR=${CMAKE_CURRENT_LIST_DIR}/consumer)

# The consumer's settings and packaging stay its own.
file(STRINGS ${build}/CMakeCache.txt build_type REGEX "^CMAKE_BUILD_TYPE:")
if(NOT build_type STREQUAL "CMAKE_BUILD_TYPE:STRING=")
  message(FATAL_ERROR "the consumer's build type was set: ${build_type}")
endif()
foreach(f CPackConfig.cmake CPackSourceConfig.cmake)
  if(EXISTS ${build}/${f})
    message(FATAL_ERROR "the subproject wrote the consumer's ${f}")
  endif()
endforeach()

# Only the libraries (and the library's message catalog) are built: no editor, tests, benchmarks
# or tools. One step per library source, the XRC handler's, the consumer's, three links and the
# catalog's few.
file(GLOB_RECURSE library_sources ${SOURCE_DIR}/palette/src/*.cpp)
list(LENGTH library_sources sources)
math(EXPR limit "${sources} + 12")
run(ninja -C ${build} -t targets all)
foreach(unwanted wxstowlet-skineditor model_tests stowlet-bench stowlet-render stowlet_barehost)
  if(RUN_OUTPUT MATCHES "(^|\n)${unwanted}:")
    message(FATAL_ERROR "the subproject builds ${unwanted}")
  endif()
endforeach()
run(${CMAKE_COMMAND} --build ${build})
string(REGEX MATCHALL "\\[[0-9]+/[0-9]+\\]" steps "${RUN_OUTPUT}")
list(GET steps -1 last)
string(REGEX REPLACE "\\[[0-9]+/([0-9]+)\\]" "\\1" count "${last}")
message(STATUS "build steps of the consumer with the subproject: ${count} (at most ${limit})")
if(count GREATER limit)
  message(FATAL_ERROR "the consumer's build has ${count} steps, more than ${limit}:\n${RUN_OUTPUT}")
endif()
file(GLOB archives ${build}/_deps/wxstowlet-build/palette/libwxstowlet.a)
if(NOT archives)
  message(FATAL_ERROR "BUILD_SHARED_LIBS unset did not give a static library")
endif()
run(${build}/consumer)
message(STATUS "static, as a subproject: ${RUN_OUTPUT}")

# The static libraries installed, used through the CMake package and through pkg-config.
set(prefix ${WORK_DIR}/prefix)
run(${CMAKE_COMMAND} --install ${build} --prefix ${prefix})
file(GLOB_RECURSE configs ${prefix}/*/wxStowletConfig.cmake)
list(GET configs 0 config)
get_filename_component(libdir ${config} DIRECTORY)
get_filename_component(libdir ${libdir}/../.. ABSOLUTE)
run(${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/consumer -B ${WORK_DIR}/static-build -G Ninja
    -DCMAKE_PREFIX_PATH=${prefix})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/static-build)
run(${WORK_DIR}/static-build/consumer)
message(STATUS "static, installed, CMake package: ${RUN_OUTPUT}")
run(${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${libdir}/pkgconfig
    pkg-config --static --cflags --libs wxstowlet-xrc wxstowlet)
string(STRIP "${RUN_OUTPUT}" flags)
separate_arguments(flags UNIX_COMMAND "${flags}")
run(c++ -std=c++17 ${CMAKE_CURRENT_LIST_DIR}/consumer/main.cpp -o ${WORK_DIR}/consumer-pc ${flags})
run(${WORK_DIR}/consumer-pc)
message(STATUS "static, installed, pkg-config: ${RUN_OUTPUT}")
