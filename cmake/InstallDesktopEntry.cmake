# Runs at install time, when the prefix is known: writes the desktop entry with the program's full path, and
# tells the desktop about it unless the files are being staged for a package.

set(program "${CMAKE_INSTALL_PREFIX}/bin/quillrun")
# A plain path stands as it is, which even the simplest launchers read. Any other is quoted: a quoted argument of
# Exec escapes four characters, and then the entry's strings escape every backslash again.
if(program MATCHES "^[A-Za-z0-9/._+-]+$")
    set(QUILLRUN_EXEC "${program}")
else()
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" quoted "${program}")
    string(REPLACE "\\" "\\\\" quoted "${quoted}")
    string(REPLACE "%" "%%" quoted "${quoted}")
    set(QUILLRUN_EXEC "\"${quoted}\"")
endif()

set(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications")
set(entry "${folder}/quillrun.desktop")
message(STATUS "Installing: ${entry}")
configure_file("${QUILLRUN_DESKTOP_TEMPLATE}" "${entry}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")

if("$ENV{DESTDIR}" STREQUAL "")
    find_program(UPDATE_DESKTOP_DATABASE update-desktop-database)
    if(UPDATE_DESKTOP_DATABASE)
        execute_process(COMMAND "${UPDATE_DESKTOP_DATABASE}" -q "${folder}")
    endif()
    find_program(UPDATE_ICON_CACHE gtk-update-icon-cache)
    if(UPDATE_ICON_CACHE AND EXISTS "${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/index.theme")
        execute_process(COMMAND "${UPDATE_ICON_CACHE}" -q -t "${CMAKE_INSTALL_PREFIX}/share/icons/hicolor")
    endif()
endif()
