# One static library per source folder, so a folder's code builds on its own
# and the layer rule shows in the link lines.
set(CHECKPOINT_WARNINGS -Wall -Wextra -Werror)

# Nearly every source includes the standard containers and the engine's core
# headers, and parsing them is most of its compile time: each target parses
# them once, into a precompiled header, instead of once per source.
option(CHECKPOINT_PRECOMPILED_HEADERS "Precompile the headers every source includes" ON)
set(CHECKPOINT_COMMON_HEADERS
    <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <optional> <string>
    <unordered_map> <utility> <vector>
    "${CMAKE_SOURCE_DIR}/src/platform/core/Behaviour.h" "${CMAKE_SOURCE_DIR}/src/platform/core/Engine.h"
    "${CMAKE_SOURCE_DIR}/src/platform/core/GameObject.h")
# ccache caches sources built on a precompiled header only when told to ignore
# the header's timestamp and the macros it defines.
if(CHECKPOINT_PRECOMPILED_HEADERS AND CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CMAKE_CXX_COMPILER_LAUNCHER})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

# Gives `target` a precompiled header of the common headers and `ARGN`.
function(checkpoint_precompile target)
    if(CHECKPOINT_PRECOMPILED_HEADERS)
        target_precompile_headers(${target} PRIVATE ${CHECKPOINT_COMMON_HEADERS} ${ARGN})
    endif()
endfunction()

# Generating the same inline code (containers, the engine's templates) again
# for every source was the other half of the build: a library's sources
# compile a few at a time as one unit, so file-local names must differ within
# a library. Turn the batches off to check that each file includes what it uses.
option(CHECKPOINT_UNITY_BUILD "Compile each library's sources in batches" ON)
set(CHECKPOINT_UNITY_BATCH_SIZE 8 CACHE STRING "Sources per unity batch")

function(checkpoint_batch target)
    if(CHECKPOINT_UNITY_BUILD)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${CHECKPOINT_UNITY_BATCH_SIZE})
    endif()
endfunction()

function(checkpoint_module name dir)
    cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
    file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
    if(_sources)
        add_library(${name} STATIC ${_sources})
        target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
        target_compile_options(${name} PRIVATE ${CHECKPOINT_WARNINGS})
        target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
        checkpoint_precompile(${name})
        checkpoint_batch(${name})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
        target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    endif()
endfunction()

# One test program per test folder; every test runs as its own ctest entry.
function(checkpoint_tests name dir)
    cmake_parse_arguments(ARG "OPENS_WINDOWS" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
    if(NOT _sources)
        return()
    endif()
    add_executable(${name} ${_sources})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_compile_options(${name} PRIVATE ${CHECKPOINT_WARNINGS})
    target_link_libraries(${name} PRIVATE test_support ${ARG_DEPS} GTest::gtest_main GTest::gmock)
    checkpoint_precompile(${name} <gmock/gmock.h> <gtest/gtest.h>)
    checkpoint_batch(${name})
    target_compile_definitions(${name} PRIVATE CHECKPOINT_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    # A test file is mostly the test framework's macros, and optimising their
    # expansion was most of its build time: a test file is built at -O1, while
    # the libraries it tests keep the build type's level. Test files batch like
    # the libraries' sources, so their file-local names must differ within a
    # test folder too.
    target_compile_options(${name} PRIVATE $<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:-O1>)
    # The system's GL driver and its message bus keep allocations until exit,
    # in libraries unloaded before the leak check: not this program's leaks.
    if(ARG_OPENS_WINDOWS AND "address" IN_LIST CHECKPOINT_SANITIZE)
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
    else()
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
    endif()
endfunction()
