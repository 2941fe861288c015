# One static library per source folder, so a folder's code builds on its own
# and the layer rule shows in the link lines.
set(CHECKPOINT_WARNINGS -Wall -Wextra -Werror)

function(checkpoint_module name dir)
    cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
    file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
    if(_sources)
        add_library(${name} STATIC ${_sources})
        target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
        target_compile_options(${name} PRIVATE ${CHECKPOINT_WARNINGS})
        target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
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
    # The system's GL driver and its message bus keep allocations until exit,
    # in libraries unloaded before the leak check: not this program's leaks.
    if(ARG_OPENS_WINDOWS AND "address" IN_LIST CHECKPOINT_SANITIZE)
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
    else()
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
    endif()
endfunction()
