# Asset baking. Every file under assets/ becomes one file under ${COGWRIGHTS_ASSET_DIR}, at the
# same resource path, through one build step of its own, so that only what changed is baked
# again:
#
#   *.svg   drawing       -> *.png  texture (rsvg-convert)
#   *.abc   music         -> *.ogg  seamless loop (abc2midi, FluidSynth, SoX)
#   *.sfx   sound recipe  -> *.wav  effect (SoX)
#   others  YAML, text, shaders, JSON ... copied as they are
#
# The fonts come from Debian's packages and are copied in under Fonts/. docs/assets.md tells
# how art and sound are written.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(ABC2MIDI abc2midi REQUIRED)
find_program(FLUIDSYNTH fluidsynth REQUIRED)
find_program(SOX sox REQUIRED)
find_file(COGWRIGHTS_SOUNDFONT FluidR3_GM.sf2 PATHS /usr/share/sounds/sf2 NO_DEFAULT_PATH REQUIRED)

# Drawings are measured in SVG user units. World art is drawn at 100 units to a world unit
# (the 0.06 outline is a 6-unit stroke); at the level camera a world unit spans about 42 pixels
# of the 1280x720 screen, so 1.28 pixels a unit is three times that: crisp on a double-density
# screen, when zoomed in, and at tray size. Interface art under GUI/ is drawn in pixels of the
# 1280x720 screen and baked at twice that. A file can set its own `data-pixels-per-unit`.
set(COGWRIGHTS_PIXELS_PER_UNIT 1.28)
set(COGWRIGHTS_GUI_PIXELS_PER_UNIT 2)

set(COGWRIGHTS_ASSET_DIR ${CMAKE_BINARY_DIR}/assets CACHE INTERNAL "Where the baked assets go")

pkg_check_modules(BAKE_DEPS REQUIRED IMPORTED_TARGET sndfile pugixml zlib)
file(GLOB BAKE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/bake/*.cpp)
list(FILTER BAKE_SOURCES EXCLUDE REGEX "/main\\.cpp$")
add_library(cw_bake STATIC ${BAKE_SOURCES})
target_include_directories(cw_bake PUBLIC ${CMAKE_SOURCE_DIR}/tools/bake)
target_link_libraries(cw_bake PUBLIC PkgConfig::BAKE_DEPS PRIVATE cw_warnings)
add_executable(cw-bake ${CMAKE_SOURCE_DIR}/tools/bake/main.cpp)
target_link_libraries(cw-bake PRIVATE cw_bake cw_warnings)

set(_baked "")
set(_outputs "")

# Adds the build step that makes `out` (a resource path) from `in`.
function(_cw_bake_step in rel out)
    set(target ${COGWRIGHTS_ASSET_DIR}/${out})
    if(target IN_LIST _outputs)
        message(FATAL_ERROR "assets/${rel}: another asset also bakes to ${out}; rename one of them")
    endif()
    set(_outputs ${_outputs} ${target} PARENT_SCOPE)
    list(APPEND _baked ${target})
    set(_baked ${_baked} PARENT_SCOPE)
    add_custom_command(OUTPUT ${target} ${ARGN} MAIN_DEPENDENCY ${in} COMMENT "Baking ${rel}" VERBATIM)
endfunction()

file(GLOB_RECURSE _sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets ${CMAKE_SOURCE_DIR}/assets/*)
list(SORT _sources)
foreach(rel IN LISTS _sources)
    # Hidden files and editor leftovers are not assets.
    if(rel MATCHES "(^|/)\\." OR rel MATCHES "~$")
        continue()
    endif()
    set(in ${CMAKE_SOURCE_DIR}/assets/${rel})
    get_filename_component(dir ${rel} DIRECTORY)
    get_filename_component(stem ${rel} NAME_WLE)
    get_filename_component(ext ${rel} LAST_EXT)
    string(TOLOWER "${ext}" ext)
    if(dir)
        set(base ${dir}/${stem})
    else()
        set(base ${stem})
    endif()

    if(ext STREQUAL ".svg")
        set(density ${COGWRIGHTS_PIXELS_PER_UNIT})
        if(rel MATCHES "^GUI/")
            set(density ${COGWRIGHTS_GUI_PIXELS_PER_UNIT})
        endif()
        _cw_bake_step(${in} ${rel} ${base}.png
            COMMAND cw-bake svg ${in} ${COGWRIGHTS_ASSET_DIR}/${base}.png ${density}
            DEPENDS cw-bake)
    elseif(ext STREQUAL ".abc")
        _cw_bake_step(${in} ${rel} ${base}.ogg
            COMMAND cw-bake music ${in} ${COGWRIGHTS_ASSET_DIR}/${base}.ogg ${COGWRIGHTS_SOUNDFONT}
            DEPENDS cw-bake)
    elseif(ext STREQUAL ".sfx")
        _cw_bake_step(${in} ${rel} ${base}.wav
            COMMAND cw-bake effect ${in} ${COGWRIGHTS_ASSET_DIR}/${base}.wav
            DEPENDS cw-bake)
    else()
        _cw_bake_step(${in} ${rel} ${rel}
            COMMAND ${CMAKE_COMMAND} -E copy ${in} ${COGWRIGHTS_ASSET_DIR}/${rel})
    endif()
endforeach()

# Comfortaa covers Latin and Cyrillic; Noto Sans CJK is the fallback for Korean, Japanese and
# Chinese.
foreach(font IN ITEMS
        truetype/comfortaa/Comfortaa-Regular.ttf
        truetype/comfortaa/Comfortaa-Bold.ttf
        opentype/noto/NotoSansCJK-Regular.ttc
        opentype/noto/NotoSansCJK-Bold.ttc)
    get_filename_component(name ${font} NAME)
    set(system_font /usr/share/fonts/${font})
    if(NOT EXISTS ${system_font})
        message(FATAL_ERROR "${system_font} is missing: run tools/setup")
    endif()
    _cw_bake_step(${system_font} ${name} Fonts/${name}
        COMMAND ${CMAKE_COMMAND} -E copy ${system_font} ${COGWRIGHTS_ASSET_DIR}/Fonts/${name})
endforeach()

# Once everything is baked, whatever no source makes any more (a renamed or deleted asset) is
# removed, so that the game never finds a resource that a fresh clone would not have.
list(JOIN _baked "\n" _manifest)
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/assets-manifest.txt CONTENT "${_manifest}\n")
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/assets-pruned.stamp
    COMMAND cw-bake prune ${COGWRIGHTS_ASSET_DIR} ${CMAKE_BINARY_DIR}/assets-manifest.txt
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/assets-pruned.stamp
    DEPENDS ${CMAKE_BINARY_DIR}/assets-manifest.txt ${_baked} VERBATIM)
add_custom_target(assets ALL DEPENDS ${CMAKE_BINARY_DIR}/assets-pruned.stamp)

# Run once the rest of the top-level list has made the game's targets: they and the tests need
# the baked assets, and the tests cover the baking code.
function(_cw_bake_attach)
    foreach(target IN ITEMS cogwrights drive cogwrights-tests)
        if(TARGET ${target})
            add_dependencies(${target} assets)
        endif()
    endforeach()
    target_link_libraries(cogwrights-tests PRIVATE cw_bake)
    target_compile_definitions(cogwrights-tests PRIVATE COGWRIGHTS_ASSET_DIR="${COGWRIGHTS_ASSET_DIR}"
        COGWRIGHTS_SOUNDFONT="${COGWRIGHTS_SOUNDFONT}")
    add_test(NAME assets.sounds COMMAND cw-bake check-sounds ${COGWRIGHTS_ASSET_DIR})
    add_test(NAME window.xvfb COMMAND ${CMAKE_SOURCE_DIR}/tools/xvfb-run-test xdotool getdisplaygeometry)
    set_tests_properties(window.xvfb PROPERTIES LABELS window PASS_REGULAR_EXPRESSION "^1280 720")
    # The game in a real window, clicked through the X server; skipped (77) where no X server can be had.
    add_test(NAME window.game COMMAND ${CMAKE_SOURCE_DIR}/tools/xvfb-run-test
             $<TARGET_FILE:cogwrights-tests> --gtest_filter=WindowTest.*)
    set_tests_properties(window.game PROPERTIES LABELS window SKIP_RETURN_CODE 77
        ENVIRONMENT "SDL_AUDIODRIVER=dummy;ALSOFT_DRIVERS=null")
endfunction()
cmake_language(DEFER CALL _cw_bake_attach)
