# What `cmake --install` lays out beside the program and its resources: the icons, and a desktop entry that
# starts the installed program and takes quillrun:// links. The game finds share/quillrun from its own place,
# so the prefix may be any folder.

install(DIRECTORY ${CMAKE_BINARY_DIR}/share/icons DESTINATION share)
install(CODE "set(QUILLRUN_DESKTOP_TEMPLATE \"${QUILLRUN_ASSETS}/desktop/quillrun.desktop.in\")")
install(SCRIPT cmake/InstallDesktopEntry.cmake)
