# The skin editor's desktop integration (component editor): a desktop entry, hicolor icons,
# AppStream metadata and the manual page.
set(STOWLET_DESKTOP_DIR ${CMAKE_CURRENT_LIST_DIR}/desktop)
install(FILES ${STOWLET_DESKTOP_DIR}/wxstowlet-skineditor.desktop
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications COMPONENT editor)
install(FILES ${STOWLET_DESKTOP_DIR}/org.wxstowlet.skineditor.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo COMPONENT editor)
install(FILES ${STOWLET_DESKTOP_DIR}/wxstowlet-skineditor.svg
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps COMPONENT editor)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${STOWLET_DESKTOP_DIR}/wxstowlet-skineditor-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps
    RENAME wxstowlet-skineditor.png COMPONENT editor)
endforeach()
# Manual pages are installed compressed, without a time stamp (the same bytes on every build).
set(man ${PROJECT_BINARY_DIR}/man/wxstowlet-skineditor.1.gz)
add_custom_command(OUTPUT ${man}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
  COMMAND gzip -9n -c ${STOWLET_DESKTOP_DIR}/wxstowlet-skineditor.1 > ${man}
  DEPENDS ${STOWLET_DESKTOP_DIR}/wxstowlet-skineditor.1 VERBATIM)
add_custom_target(stowlet-manpage ALL DEPENDS ${man})
install(FILES ${man} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT editor)
