# The palette control library's files, named once: read by palette/CMakeLists.txt and by the
# fuzz project (fuzz/), which compiles the same sources with its own instrumentation. A new
# source file or public header is added here; one that is not stops the configure, by name.
set(STOWLET_LIBRARY_SOURCES
  accessible.cpp
  animation.cpp
  appearance.cpp
  bitmapset.cpp
  bitmapsetdraw.cpp
  captioneditor.cpp
  captionlayout.cpp
  control.cpp
  dataobject.cpp
  devicebitmap.cpp
  dragdrop.cpp
  event.cpp
  eventpool.cpp
  fileio.cpp
  filter.cpp
  hittest.cpp
  imageloader.cpp
  interaction.cpp
  itempool.cpp
  keyboard.cpp
  layout.cpp
  look.cpp
  mouse.cpp
  paint.cpp
  reorder.cpp
  searchfield.cpp
  skinformat.cpp
  skinguard.cpp
  skinpaths.cpp
  skinreader.cpp
  skinwriter.cpp
  systemlook.cpp
  tab.cpp
  textinset.cpp
  textlayouts.cpp
  toolobject.cpp)
# The platform layer: one implementation of src/platform/platform.h per operating system.
if(WIN32)
  list(APPEND STOWLET_LIBRARY_SOURCES platform/win32.cpp)
else()
  list(APPEND STOWLET_LIBRARY_SOURCES platform/posix.cpp)
endif()
list(TRANSFORM STOWLET_LIBRARY_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/src/)

# The installed interface (the XRC handler's header belongs to palette/xrc).
set(STOWLET_PUBLIC_HEADERS
  bitmapset.h
  captioneditor.h
  control.h
  dataobject.h
  event.h
  objectrect.h
  pictureorigin.h
  scrollbutton.h
  settinglist.h
  stowlet.h
  toolobject.h)
list(TRANSFORM STOWLET_PUBLIC_HEADERS PREPEND ${CMAKE_CURRENT_LIST_DIR}/include/wxstowlet/)
# The XRC handler's library (palette/xrc) installs its own header beside them.
set(STOWLET_XRC_PUBLIC_HEADERS ${CMAKE_CURRENT_LIST_DIR}/include/wxstowlet/xrchandler.h)

include(${CMAKE_CURRENT_LIST_DIR}/../cmake/listedfiles.cmake)
stowlet_require_listed(${CMAKE_CURRENT_LIST_FILE}
  GLOBS ${CMAKE_CURRENT_LIST_DIR}/src/*.cpp ${CMAKE_CURRENT_LIST_DIR}/include/wxstowlet/*.h
  FILES ${STOWLET_LIBRARY_SOURCES} ${STOWLET_PUBLIC_HEADERS} ${STOWLET_XRC_PUBLIC_HEADERS})

# The library's own headers, for users of its internals (the tests of the skin files, the
# fuzzers).
set(STOWLET_INTERNAL_INCLUDE_DIR ${CMAKE_CURRENT_LIST_DIR}/src)
