# Coverage-guided fuzzers of what the game and its server read from outside: one program per input,
# built only by the `fuzz` preset (clang, libFuzzer, the address and undefined-behaviour sanitizers).
# Each runs a harness from tests/fuzz/, which the test suites also run over its committed corpus, so a
# plain build never needs clang. docs/architecture.md tells how to run them.
option(COGWRIGHTS_FUZZ "Build the fuzzers (clang only)" OFF)
if(NOT COGWRIGHTS_FUZZ)
    return()
endif()

# The harnesses that load parts read the release build's baked assets: build that preset first.
set(COGWRIGHTS_FUZZ_ASSETS ${CMAKE_SOURCE_DIR}/build/assets CACHE PATH "Baked assets that the fuzzers load")

# clang warns of things that g++ does not; the g++ builds keep every warning an error.
set_property(TARGET cw_warnings APPEND PROPERTY INTERFACE_COMPILE_OPTIONS -Wno-error)

add_custom_target(fuzzers)

# fuzz-NAME from tests/fuzz/NAME_fuzz.cpp, whose class CLASS takes one input at a time, with the extra
# SOURCES and the libraries in LINK.
function(cw_fuzzer name class)
    cmake_parse_arguments(FUZZ "" "" "SOURCES;LINK" ${ARGN})
    add_executable(fuzz-${name} ${CMAKE_SOURCE_DIR}/tools/fuzz/fuzz_main.cpp
        ${CMAKE_SOURCE_DIR}/tests/fuzz/${name}_fuzz.cpp ${FUZZ_SOURCES})
    target_include_directories(fuzz-${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
    target_compile_definitions(fuzz-${name} PRIVATE COGWRIGHTS_FUZZ_HEADER="fuzz/${name}_fuzz.h"
        COGWRIGHTS_FUZZ_TARGET=${class} COGWRIGHTS_ASSET_DIR="${COGWRIGHTS_FUZZ_ASSETS}"
        COGWRIGHTS_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    target_link_libraries(fuzz-${name} PRIVATE cw_warnings ${FUZZ_LINK})
    target_link_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzzers fuzz-${name})
endfunction()

set(_engine ${CMAKE_SOURCE_DIR}/src/engine)
set(_engine_deps PkgConfig::DEPS glm::glm nlohmann_json::nlohmann_json)
set(_engine_defs GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)

# The two engine formats need only their own files.
cw_fuzzer(nrbf fuzzing::NrbfFuzz
    SOURCES ${_engine}/storage/nrbf_reader.cpp ${_engine}/storage/nrbf_writer.cpp ${_engine}/core/log.cpp
    LINK ${_engine_deps})
cw_fuzzer(preferences fuzzing::PreferencesFuzz
    SOURCES ${_engine}/storage/preferences.cpp ${_engine}/storage/files.cpp ${_engine}/platform/virtual_clock.cpp
        ${_engine}/core/log.cpp
    LINK ${_engine_deps})
foreach(name IN ITEMS nrbf preferences)
    target_compile_definitions(fuzz-${name} PRIVATE ${_engine_defs})
endforeach()

# The game's own readers need the whole game and its engine.
set(_game_engine ${CMAKE_SOURCE_DIR}/tests/fuzz/game_engine.cpp)
cw_fuzzer(progress_record fuzzing::ProgressRecordFuzz SOURCES ${_game_engine} LINK cw_game cw_engine)
cw_fuzzer(invention_text fuzzing::InventionTextFuzz SOURCES ${_game_engine} LINK cw_game cw_engine)
cw_fuzzer(server_replies fuzzing::ServerRepliesFuzz SOURCES ${_game_engine} LINK cw_game cw_engine PkgConfig::HTTPLIB)

# The server's own code, in the fuzzer's process.
file(GLOB _server_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/server/*.cpp)
list(FILTER _server_sources EXCLUDE REGEX "/main\\.cpp$")
cw_fuzzer(server_requests fuzzing::ServerRequestsFuzz
    SOURCES ${CMAKE_SOURCE_DIR}/tools/fuzz/in_process_server.cpp ${_server_sources} ${_engine}/core/md5.cpp
    LINK PkgConfig::DEPS PkgConfig::HTTPLIB OpenSSL::Crypto OpenSSL::SSL nlohmann_json::nlohmann_json Threads::Threads)
