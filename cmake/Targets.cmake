# How a folder becomes a target. A source file joins its target by being in the folder.

set(QUILLRUN_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <functional> <map> <memory> <optional> <span> <string>
    <string_view> <unordered_map> <utility> <variant> <vector> <fmt/core.h>)
# GCC instantiates a precompiled header's templates again in every file, so there these two cost more than they save.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    list(APPEND QUILLRUN_COMMON_HEADERS <filesystem> <fmt/format.h>)
endif()
set(QUILLRUN_SCENE_HEADERS <engine/Scene/Component.h> <engine/Scene/Instantiate.h> <engine/Render/Sprite.h>
    <engine/Render/Material.h> <engine/Audio/AudioClip.h> <engine/Storage/Fields.h>)
set(QUILLRUN_UI_HEADERS ${QUILLRUN_SCENE_HEADERS} <engine/UI/Button.h> <engine/UI/Image.h> <engine/UI/Label.h>
    <helpers/Localization/TextLocalizable.h>)

# The game and its tools, without the tests.
add_custom_target(programs)

# quillrun_target(NAME KIND [FOLDERS ...] [EXCEPT REGEX] [SOURCES ...] [PUBLIC ...] [PRIVATE ...] [HEADERS ...] [HOT]
#                 [NO_ASSETS])
#   KIND     LIBRARY or PROGRAM
#   FOLDERS  searched recursively for sources, leaving out the paths that match EXCEPT
#   PUBLIC, PRIVATE  what it links
#   HEADERS  precompiled on top of the common ones
#   HOT      where a frame's time goes: fully optimised in the release build, and somewhat in dev and sanitize
#   NO_ASSETS  for a program that bakes the assets; every other program waits for them
function(quillrun_target name kind)
    cmake_parse_arguments(ARG "HOT;NO_ASSETS" "EXCEPT" "FOLDERS;SOURCES;PUBLIC;PRIVATE;HEADERS" ${ARGN})
    list(TRANSFORM ARG_FOLDERS APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    if(patterns)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    endif()
    if(ARG_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "${ARG_EXCEPT}")
    endif()
    list(APPEND sources ${ARG_SOURCES})

    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARG_PUBLIC})
        return()
    elseif(kind STREQUAL "PROGRAM")
        add_executable(${name} ${sources})
        if(NOT name MATCHES "^test-")
            add_dependencies(programs ${name})
        endif()
        if(NOT ARG_NO_ASSETS)
            add_dependencies(${name} assets)
        endif()
    else()
        add_library(${name} STATIC ${sources})
    endif()
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC fmt::fmt ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    target_precompile_headers(${name} PRIVATE ${QUILLRUN_COMMON_HEADERS} ${ARG_HEADERS})
    if(ARG_HOT)
        target_compile_options(${name} PRIVATE $<$<CONFIG:Dev,Sanitize>:-O1> $<$<CONFIG:Release>:-O2>)
    elseif(name MATCHES "^test-|_test_")
        target_compile_options(${name} PRIVATE $<$<CONFIG:Release>:-O0>)
    endif()
endfunction()
