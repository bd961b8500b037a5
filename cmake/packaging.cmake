# Debian packages through CPack (cpack -G DEB in the build folder, or ./dev package):
#   libwxstowlet2         the two shared libraries
#   libwxstowlet-dev      headers, link names, CMake package and pkg-config files
#   wxstowlet-skineditor  the skin editor with its artwork
# Dependencies on the Debian wxWidgets packages come from dpkg-shlibdeps for the binaries; the
# development package needs the toolkit's development package, as the public headers include it.
set(CPACK_PACKAGE_NAME wxstowlet)
set(CPACK_PACKAGE_VENDOR "wxStowlet")
set(CPACK_PACKAGE_CONTACT "wxStowlet developers <wxstowlet@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Skinnable palette control for wxWidgets")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL runtime dev editor)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The editor links the library of this same build: dpkg-shlibdeps finds it there.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR}/palette ${PROJECT_BINARY_DIR}/palette/xrc)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libwxstowlet${PROJECT_VERSION_MAJOR})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION
  "Skinnable palette control for wxWidgets: shared libraries\n The palette control and its XRC handler.")

set(CPACK_DEBIAN_DEV_PACKAGE_NAME libwxstowlet-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS
  "libwxstowlet${PROJECT_VERSION_MAJOR} (= ${PROJECT_VERSION}), libwxgtk3.2-dev")
set(CPACK_DEBIAN_DEV_PACKAGE_SHLIBDEPS OFF)
set(CPACK_COMPONENT_DEV_DESCRIPTION
  "Skinnable palette control for wxWidgets: development files\n Headers, CMake package and pkg-config files.")

set(CPACK_DEBIAN_EDITOR_PACKAGE_NAME wxstowlet-skineditor)
set(CPACK_DEBIAN_EDITOR_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_EDITOR_PACKAGE_DEPENDS "libwxstowlet${PROJECT_VERSION_MAJOR} (= ${PROJECT_VERSION})")
set(CPACK_COMPONENT_EDITOR_DESCRIPTION
  "Skin editor for the wxStowlet palette control\n Edits palette skins live, with demo content and artwork.")

include(CPack)
