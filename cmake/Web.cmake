# The browser build (emcmake cmake): WebAssembly with WebGL 2 and no threads.
# Emscripten's ports download at build time, so nothing here uses them: the
# header-only libraries come from the machine's include folder, Bullet and
# SQLite from Debian's source packages (scripts/web-deps.sh fetches them into
# CHECKPOINT_WEB_DEPS), and the window, input, sound and HTTP backends are
# the game's own on the browser's APIs (src/platform/web/).
set(CHECKPOINT_WEB_DEPS "" CACHE PATH "Folder with bullet/ and sqlite/ sources (scripts/web-deps.sh)")
if(NOT IS_DIRECTORY "${CHECKPOINT_WEB_DEPS}/bullet/src" OR NOT EXISTS "${CHECKPOINT_WEB_DEPS}/sqlite/sqlite3.c"
   OR NOT EXISTS "${CHECKPOINT_WEB_DEPS}/ffmpeg/lib/libavcodec.a")
    message(FATAL_ERROR "CHECKPOINT_WEB_DEPS='${CHECKPOINT_WEB_DEPS}' holds no Bullet, SQLite and ffmpeg builds: run scripts/web-deps.sh")
endif()

# Small and quick to build: optimised, no debug information.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG")
# Exceptions as WebAssembly's own (the JavaScript kind is not in Debian's package).
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# The standard library of this Emscripten has coroutines only as std::experimental;
# src/platform/web/include/coroutine names them in std.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-experimental-coroutine>)

# Header-only libraries from the machine, seen through a folder of their own:
# the machine's whole include folder would shadow Emscripten's C library.
set(_headers ${CMAKE_BINARY_DIR}/web-headers)
file(MAKE_DIRECTORY ${_headers})
foreach(_entry nlohmann stb tiny_gltf.h)
    if(EXISTS /usr/include/${_entry} AND NOT EXISTS ${_headers}/${_entry})
        file(CREATE_LINK /usr/include/${_entry} ${_headers}/${_entry} SYMBOLIC)
    endif()
endforeach()
include_directories(SYSTEM ${CMAKE_SOURCE_DIR}/src/platform/web/include ${_headers})

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)

# The parts of Bullet the engine uses, each as the one-file build Bullet ships.
set(_bullet ${CHECKPOINT_WEB_DEPS}/bullet/src)
add_library(web_bullet STATIC ${_bullet}/btLinearMathAll.cpp ${_bullet}/btBulletCollisionAll.cpp
    ${_bullet}/btBulletDynamicsAll.cpp)
target_include_directories(web_bullet SYSTEM PUBLIC ${_bullet})
target_compile_options(web_bullet PRIVATE -w)
set(BULLET_INCLUDE_DIRS ${_bullet})
set(BULLET_LIBRARIES web_bullet)

add_library(web_sqlite STATIC ${CHECKPOINT_WEB_DEPS}/sqlite/sqlite3.c)
target_include_directories(web_sqlite SYSTEM PUBLIC ${CHECKPOINT_WEB_DEPS}/sqlite)
# One thread, no extensions to load; the rest as Debian builds it.
target_compile_definitions(web_sqlite PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION SQLITE_DQS=0)
target_compile_options(web_sqlite PRIVATE -w)
add_library(SQLite::SQLite3 ALIAS web_sqlite)

# What the desktop build links for its window and HTTP; the browser's
# backends replace them (WebGL 2 is linked as the program's option).
add_library(Threads::Threads INTERFACE IMPORTED)
add_library(CURL::libcurl INTERFACE IMPORTED)
add_library(SDL2::SDL2 INTERFACE IMPORTED)
add_library(GLEW::GLEW INTERFACE IMPORTED)
add_library(OpenGL::GL INTERFACE IMPORTED)

# The video decoder: ffmpeg's libraries as scripts/web-deps.sh built them, in link order.
set(_ffmpeg ${CHECKPOINT_WEB_DEPS}/ffmpeg)
add_library(PkgConfig::LIBAV INTERFACE IMPORTED)
target_include_directories(PkgConfig::LIBAV SYSTEM INTERFACE ${_ffmpeg}/include)
target_link_libraries(PkgConfig::LIBAV INTERFACE ${_ffmpeg}/lib/libavformat.a ${_ffmpeg}/lib/libavcodec.a
    ${_ffmpeg}/lib/libswscale.a ${_ffmpeg}/lib/libswresample.a ${_ffmpeg}/lib/libavutil.a)

# Sources of the desktop backends, left out of the browser build; each has a
# counterpart in src/platform/web/.
set(CHECKPOINT_DESKTOP_ONLY
    platform/render/Window.cpp platform/render/GlContext.cpp platform/render/WindowEventPump.cpp
    platform/render/SdlInputBackend.cpp platform/render/SdlKeyMap.cpp platform/render/SdlAudioOutput.cpp
    platform/services/CurlTransfers.cpp platform/services/LoopbackResponder.cpp
    platform/services/CallbackThread.cpp
    app/WindowRunner.cpp app/main.cpp)

# Drops the desktop-only sources from the list variable `sources`.
function(checkpoint_web_drop_desktop_list sources)
    set(_kept ${${sources}})
    foreach(_file IN LISTS CHECKPOINT_DESKTOP_ONLY)
        list(REMOVE_ITEM _kept ${CMAKE_SOURCE_DIR}/src/${_file})
    endforeach()
    set(${sources} ${_kept} PARENT_SCOPE)
endfunction()

# Drops the desktop-only sources from the module `target`.
function(checkpoint_web_drop_desktop target)
    get_target_property(_sources ${target} SOURCES)
    checkpoint_web_drop_desktop_list(_sources)
    set_property(TARGET ${target} PROPERTY SOURCES ${_sources})
endfunction()
