# One static library per source folder, so a folder's code builds on its own
# and the layer rule shows in the link lines.
set(CHECKPOINT_WARNINGS -Wall -Wextra -Werror)

# Most of a build's time went into parsing the same standard, test-framework
# and engine headers again for every file, and into generating their inline
# code again for every file. A library's sources therefore compile a few at a
# time as one unit (file-local names must differ within a folder), and the
# headers nearly every file includes are precompiled. Turn the batches off to
# check that each file includes what it uses.
option(CHECKPOINT_UNITY_BUILD "Compile each library's sources in batches" ON)
set(CHECKPOINT_UNITY_BATCH_SIZE 8 CACHE STRING "Sources per unity batch")
set(CHECKPOINT_STD_HEADERS <algorithm> <cmath> <cstdint> <functional> <map> <memory> <optional>
    <string> <utility> <vector>)

function(checkpoint_batch name)
    if(CHECKPOINT_UNITY_BUILD)
        set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${CHECKPOINT_UNITY_BATCH_SIZE})
    endif()
    target_precompile_headers(${name} PRIVATE ${CHECKPOINT_STD_HEADERS})
endfunction()

function(checkpoint_module name dir)
    cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
    file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
    if(_sources)
        add_library(${name} STATIC ${_sources})
        target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
        target_compile_options(${name} PRIVATE ${CHECKPOINT_WARNINGS})
        target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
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
    target_compile_definitions(${name} PRIVATE CHECKPOINT_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    # A test file is mostly the test framework's macros, and optimising their
    # expansion was most of its build time: the test framework's headers are
    # precompiled and a test file is built at -O1, while the libraries it
    # tests keep the build type's level.
    target_precompile_headers(${name} PRIVATE ${CHECKPOINT_STD_HEADERS} <gtest/gtest.h> <gmock/gmock.h>
        [["support/EngineTest.h"]])
    target_compile_options(${name} PRIVATE $<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:-O1>)
    # The system's GL driver and its message bus keep allocations until exit,
    # in libraries unloaded before the leak check: not this program's leaks.
    if(ARG_OPENS_WINDOWS AND "address" IN_LIST CHECKPOINT_SANITIZE)
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
    else()
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
    endif()
endfunction()
