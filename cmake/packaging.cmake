# Debian packages through CPack (cpack -G DEB in the build folder, or ./dev package):
#   libwxstowlet<N>       the two shared libraries (N: the SONAME's number)
#   libwxstowlet-dev      headers, link names, CMake package and pkg-config files
#   wxstowlet-skineditor  the skin editor with its artwork, desktop entry, icons and manual page
# Each package carries the licence (copyright, machine-readable) and the changelog. The runtime
# package has its shlibs, the symbols file kept in cmake/debian (checked by tests/package) and an
# ldconfig trigger. Dependencies on the Debian wxWidgets packages come from dpkg-shlibdeps for the
# binaries; the development package needs the toolkit's development package, as the public
# headers include it. Every component the install rules name goes into its package (the message
# catalogs too).
set(WXSTOWLET_MAINTAINER "wxStowlet developers <developers@wxstowlet.org>" CACHE STRING
  "Maintainer of the Debian packages (name <address>)")
set(STOWLET_MAINTAINER "${WXSTOWLET_MAINTAINER}")
set(STOWLET_DEB_RUNTIME libwxstowlet${PROJECT_VERSION_MAJOR})
set(STOWLET_DEB_DIR ${PROJECT_BINARY_DIR}/debian)

# The changelog and the copyright file of each package, in its documentation folder; only the
# packages' (component) installations take them.
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog ${STOWLET_DEB_DIR}/changelog @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/copyright ${STOWLET_DEB_DIR}/copyright @ONLY)
add_custom_command(OUTPUT ${STOWLET_DEB_DIR}/changelog.gz
  COMMAND gzip -9n -c ${STOWLET_DEB_DIR}/changelog > ${STOWLET_DEB_DIR}/changelog.gz
  DEPENDS ${STOWLET_DEB_DIR}/changelog VERBATIM)
add_custom_target(stowlet-deb-changelog ALL DEPENDS ${STOWLET_DEB_DIR}/changelog.gz)
foreach(pair "runtime;${STOWLET_DEB_RUNTIME}" "dev;libwxstowlet-dev" "editor;wxstowlet-skineditor")
  list(GET pair 0 component)
  list(GET pair 1 package)
  install(FILES ${STOWLET_DEB_DIR}/copyright ${STOWLET_DEB_DIR}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} COMPONENT ${component}
    EXCLUDE_FROM_ALL)
endforeach()

# The runtime package's control files: shlibs and symbols instead of CPack's generated shlibs
# and its maintainer scripts that call ldconfig; the trigger runs ldconfig once per dpkg run.
file(WRITE ${STOWLET_DEB_DIR}/runtime/shlibs
  "libwxstowlet ${PROJECT_VERSION_MAJOR} ${STOWLET_DEB_RUNTIME} (>= ${PROJECT_VERSION})\n"
  "libwxstowlet_xrc ${PROJECT_VERSION_MAJOR} ${STOWLET_DEB_RUNTIME} (>= ${PROJECT_VERSION})\n")
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/${STOWLET_DEB_RUNTIME}.symbols
  ${STOWLET_DEB_DIR}/runtime/symbols COPYONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/triggers ${STOWLET_DEB_DIR}/runtime/triggers COPYONLY)
# CPack's maintainer scripts that call ldconfig are taken out again (debian/postbuild.cmake).
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian/postbuild.cmake)

set(CPACK_PACKAGE_NAME wxstowlet)
set(CPACK_PACKAGE_VENDOR "wxStowlet")
set(CPACK_PACKAGE_CONTACT "${WXSTOWLET_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${WXSTOWLET_MAINTAINER}")
# No package-wide summary: each package's description starts with its own.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL runtime dev editor)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The editor links the library of this same build: dpkg-shlibdeps finds it there.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR}/palette ${PROJECT_BINARY_DIR}/palette/xrc)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${STOWLET_DEB_RUNTIME})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_MULTIARCH same)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA
  ${STOWLET_DEB_DIR}/runtime/shlibs ${STOWLET_DEB_DIR}/runtime/symbols ${STOWLET_DEB_DIR}/runtime/triggers)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION
  "skinnable palette control for wxWidgets - shared libraries\nThe palette control shows a vertical stack of tabs, one of them open with\nits items or a hosted window; its whole look is a skin saved as XML.\n\nThis package holds the control's library and its XRC handler's.")

set(CPACK_DEBIAN_DEV_PACKAGE_NAME libwxstowlet-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_PACKAGE_MULTIARCH same)
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS
  "${STOWLET_DEB_RUNTIME} (= ${PROJECT_VERSION}), libwxgtk3.2-dev")
set(CPACK_DEBIAN_DEV_PACKAGE_SHLIBDEPS OFF)
set(CPACK_COMPONENT_DEV_DESCRIPTION
  "skinnable palette control for wxWidgets - development files\nThe palette control shows a vertical stack of tabs, one of them open with\nits items or a hosted window; its whole look is a skin saved as XML.\n\nThis package holds the headers, the CMake package and the pkg-config files.")

set(CPACK_DEBIAN_EDITOR_PACKAGE_NAME wxstowlet-skineditor)
set(CPACK_DEBIAN_EDITOR_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_EDITOR_PACKAGE_DEPENDS "${STOWLET_DEB_RUNTIME} (= ${PROJECT_VERSION})")
set(CPACK_COMPONENT_EDITOR_DESCRIPTION
  "skin editor for the wxStowlet palette control\nEdits the skins of the palette control live, on demo content, with a\nproperty sheet, a command panel driving the control and an event log.")

include(CPack)
