# Bakes assets/ into share/quillrun/, which lies beside bin/ in the build tree as it does in an install prefix, and
# the desktop icon into share/icons/.
# Programs wait for the `assets` target but do not link it, so a changed asset rebuilds no C++.

set(QUILLRUN_ASSETS ${PROJECT_SOURCE_DIR}/assets)
set(QUILLRUN_SHARE ${CMAKE_BINARY_DIR}/share/quillrun)

add_custom_target(assets ALL)
install(DIRECTORY ${QUILLRUN_SHARE} DESTINATION share)

# quillrun_asset(KIND SOURCES PATTERN... COMMAND PROGRAM ARGUMENT...)
# Runs the command whenever a file under assets/ that matches a pattern is changed, added or removed, and when the
# program is one of ours and has been rebuilt. The command writes what it likes under QUILLRUN_SHARE.
function(quillrun_asset kind)
    cmake_parse_arguments(ARG "" "" "SOURCES;COMMAND" ${ARGN})
    list(TRANSFORM ARG_SOURCES PREPEND ${QUILLRUN_ASSETS}/)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_SOURCES})
    if(NOT sources)
        return()
    endif()
    list(GET ARG_COMMAND 0 program)
    # The list is rewritten only when it differs, which is how a removed source is noticed.
    set(state ${CMAKE_BINARY_DIR}/baked/${kind})
    file(CONFIGURE OUTPUT ${state}.sources CONTENT "${sources}")
    add_custom_command(OUTPUT ${state}.stamp
        COMMAND ${CMAKE_COMMAND} -E make_directory ${QUILLRUN_SHARE}
        COMMAND ${ARG_COMMAND}
        COMMAND ${CMAKE_COMMAND} -E touch ${state}.stamp
        DEPENDS ${sources} ${state}.sources ${program}
        COMMENT "Baking ${kind}"
        VERBATIM)
    add_custom_target(assets-${kind} DEPENDS ${state}.stamp)
    add_dependencies(assets assets-${kind})
endfunction()

quillrun_asset(atlas SOURCES sprites/*.sprites
    COMMAND quillrun-bake atlas ${QUILLRUN_ASSETS}/sprites ${QUILLRUN_SHARE}/sprites.atlas)

quillrun_asset(stages SOURCES stages/*.txt stages/*.tmx
    COMMAND quillrun-bake stages ${QUILLRUN_ASSETS}/stages ${QUILLRUN_SHARE})

quillrun_asset(fonts SOURCES fonts/*.font
    COMMAND quillrun-bake fonts ${QUILLRUN_ASSETS}/fonts ${QUILLRUN_SHARE}/Fonts)

quillrun_asset(texts SOURCES texts/*.csv
    COMMAND quillrun-bake texts ${QUILLRUN_ASSETS}/texts ${QUILLRUN_SHARE}/Texts.csv)

quillrun_asset(sounds SOURCES sounds/*.voices sounds/*.sound music/*.sound
    COMMAND quillrun-bake sounds ${QUILLRUN_ASSETS} ${QUILLRUN_SHARE}/sounds)

quillrun_asset(icons SOURCES desktop/*.sprites
    COMMAND quillrun-bake icons ${QUILLRUN_ASSETS}/desktop/quillrun.sprites ${CMAKE_BINARY_DIR}/share/icons/hicolor)

quillrun_asset(settings SOURCES settings/*.json
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${QUILLRUN_ASSETS}/settings ${QUILLRUN_SHARE})
