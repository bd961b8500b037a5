# Script run by CTest: install, then build and run the consumer both ways.
include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

set(lib ${prefix}/${LIBDIR})
foreach(f include/wxstowlet/stowlet.h include/wxstowlet/version.h include/wxstowlet/export.h
          ${LIBDIR}/cmake/wxStowlet/wxStowletConfig.cmake
          include/wxstowlet/xrchandler.h include/wxstowlet/xrcexport.h
          ${LIBDIR}/cmake/wxStowlet/wxStowletConfigVersion.cmake ${LIBDIR}/pkgconfig/wxstowlet.pc
          ${LIBDIR}/pkgconfig/wxstowlet-xrc.pc)
  if(NOT EXISTS ${prefix}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
file(GLOB sonames ${lib}/libwxstowlet.so.*)
if(NOT sonames)
  message(FATAL_ERROR "no versioned shared library installed")
endif()

# The exported targets name the toolkit only through the consumer's own find_package
# (wxStowlet::wxWidgets), never a toolkit file or flag of the machine that built them.
file(GLOB targets ${lib}/cmake/wxStowlet/wxStowletTargets*.cmake)
foreach(f ${targets})
  file(READ ${f} exported)
  if(exported MATCHES "wx-3\\.2|libwx_|__WXGTK__|WXUSINGDLL")
    message(FATAL_ERROR "${f} carries the build machine's toolkit: ${CMAKE_MATCH_0}")
  endif()
endforeach()

# The library exports its public classes, their class information and the event types, and
# none of its internals (the internal namespaces, the skin reader, the Stowlet*/Skin* helpers).
file(REAL_PATH ${lib}/libwxstowlet.so library)
run(nm -D --defined-only -C ${library})
string(REPLACE "\n" ";" exported "${RUN_OUTPUT}")
foreach(symbol "wxStowlet::ms_classInfo" "wxStowletEvent::ms_classInfo" "wxEVT_STOWLET_TAB_SELECTED"
               "wxStowletTab::AddItem(wxStowletItem)")
  string(FIND "${RUN_OUTPUT}" " ${symbol}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "not exported: ${symbol}")
  endif()
endforeach()
foreach(line ${exported})
  if(line MATCHES "wxStowletInternal::|wxStowletEventPool::|wxStowletSkinReader| (Stowlet|Skin)[A-Z]")
    message(FATAL_ERROR "an internal symbol is exported: ${line}")
  endif()
endforeach()

# The toolkit libraries a binary needs: only core, base and xml for the control. The consumers
# checked are linked without --as-needed, so they need all that was handed to their link.
function(expect_wx_libraries binary)
  run(objdump -p ${binary})
  string(REGEX MATCHALL "NEEDED +libwx_[a-z0-9_]+" needed "${RUN_OUTPUT}")
  string(REGEX REPLACE "NEEDED +libwx_" "" needed "${needed}")
  list(SORT needed)
  if(NOT needed STREQUAL "${ARGN}")
    message(FATAL_ERROR "${binary} needs the toolkit's ${needed}; expected ${ARGN}")
  endif()
endfunction()
set(control_wx baseu baseu_xml gtk3u_core)
expect_wx_libraries(${library} ${control_wx})

# 1. find_package(wxStowlet CONFIG REQUIRED)
run(${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${WORK_DIR}/cmake-build -G ${GENERATOR}
    -DCMAKE_PREFIX_PATH=${prefix})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/cmake-build)
run(${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${lib} ${WORK_DIR}/cmake-build/consumer)
message(STATUS "CMake package: ${RUN_OUTPUT}")
run(${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${lib} ${WORK_DIR}/cmake-build/consumer-control)
expect_wx_libraries(${WORK_DIR}/cmake-build/consumer-control ${control_wx})

# 2. pkg-config, for the control alone and with the XRC handler
run(${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${lib}/pkgconfig
    pkg-config --cflags --libs wxstowlet)
string(STRIP "${RUN_OUTPUT}" flags)
separate_arguments(flags UNIX_COMMAND "${flags}")
run(c++ -std=c++17 -DCONSUMER_WITHOUT_XRC ${CONSUMER_DIR}/main.cpp -o ${WORK_DIR}/consumer-pc-control
    -Wl,--no-as-needed ${flags})
run(${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${lib} ${WORK_DIR}/consumer-pc-control)
expect_wx_libraries(${WORK_DIR}/consumer-pc-control ${control_wx})
run(${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${lib}/pkgconfig
    pkg-config --cflags --libs wxstowlet wxstowlet-xrc)
string(STRIP "${RUN_OUTPUT}" flags)
separate_arguments(flags UNIX_COMMAND "${flags}")
run(c++ -std=c++17 ${CONSUMER_DIR}/main.cpp -o ${WORK_DIR}/consumer-pc ${flags})
run(${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${lib} ${WORK_DIR}/consumer-pc)
message(STATUS "pkg-config: ${RUN_OUTPUT}")

# 3. The README's complete program (examples/minimal), built through the CMake package; the
# README shows the file as it is.
run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/examples/minimal -B ${WORK_DIR}/minimal-build -G ${GENERATOR}
    -DCMAKE_PREFIX_PATH=${prefix})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/minimal-build)
file(READ ${SOURCE_DIR}/examples/minimal/main.cpp program)
file(READ ${SOURCE_DIR}/README.md readme)
string(FIND "${readme}" "```cpp\n${program}```" at)
if(at EQUAL -1)
  message(FATAL_ERROR "README.md does not show examples/minimal/main.cpp as it is")
endif()
