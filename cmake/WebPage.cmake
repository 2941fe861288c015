# The browser build's program and its page, written to build/web/site/:
# index.html, checkpoint.js, checkpoint.wasm and checkpoint.data (the UI font and the binary assets).
set(_site ${CMAKE_BINARY_DIR}/site)
add_executable(checkpoint ${CMAKE_SOURCE_DIR}/src/app/web/WebMain.cpp)
target_compile_options(checkpoint PRIVATE ${CHECKPOINT_WARNINGS})
target_link_libraries(checkpoint PRIVATE checkpoint_app)
set_target_properties(checkpoint PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${_site})

# Run hands the frame loop to the browser and never returns: the frames below
# it must stay as they are, so these sources unwind nothing (a wasm exception
# handler would run their destructors as the browser takes over). Built so,
# they share neither the precompiled headers nor a unity batch.
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/app/web/WebMain.cpp ${CMAKE_SOURCE_DIR}/src/app/Program.cpp
    ${CMAKE_SOURCE_DIR}/src/app/web/WebRunner.cpp PROPERTIES COMPILE_OPTIONS -fno-exceptions
    SKIP_PRECOMPILE_HEADERS ON SKIP_UNITY_BUILD_INCLUSION ON)

set(_package "")
foreach(_face DejaVuSans.ttf DejaVuSans-Bold.ttf DejaVuSans-Oblique.ttf DejaVuSans-BoldOblique.ttf)
    set(_path /usr/share/fonts/truetype/dejavu/${_face})
    if(EXISTS ${_path})
        list(APPEND _package "--preload-file=${_path}@${_path}")
    endif()
endforeach()
# The binary assets (sounds, models, video) are read from the assets folder at
# run time: the page's package holds them at the same path. The JSON assets are
# compiled in.
set(_assets ${CMAKE_SOURCE_DIR}/assets)
file(GLOB_RECURSE _asset_files CONFIGURE_DEPENDS ${_assets}/*)
list(FILTER _asset_files EXCLUDE REGEX "\\.json$")
if(_asset_files)
    list(APPEND _package "--preload-file=${_assets}@${_assets}" "--exclude-file=*.json")
    set_property(TARGET checkpoint APPEND PROPERTY LINK_DEPENDS ${_asset_files})
endif()
set(_pre_js ${CMAKE_SOURCE_DIR}/web/pre.js)
target_link_options(checkpoint PRIVATE
    -sENVIRONMENT=web -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sFETCH=1
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
    -sFORCE_FILESYSTEM=1 -lidbfs.js "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS']"
    --pre-js ${_pre_js} ${_package})
set_property(TARGET checkpoint APPEND PROPERTY LINK_DEPENDS ${_pre_js})
# The linker's JavaScript tools need Debian's node-acorn, which a Node.js from
# elsewhere than Debian does not look for where Debian keeps it.
if(IS_DIRECTORY /usr/share/nodejs)
    set_property(TARGET checkpoint PROPERTY RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")
endif()

foreach(_page index.html)
    configure_file(${CMAKE_SOURCE_DIR}/web/${_page} ${_site}/${_page} COPYONLY)
endforeach()
