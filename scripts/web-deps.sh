#!/bin/sh
# Everything the browser build and its test need, installed once and quiet
# after that: Debian's emscripten, chromium, Node.js and npm; Bullet, and SQLite
# as its one-file amalgamation, from Debian's source packages (a deb-src entry
# for the machine's own Debian archive is added when there is none), with
# ffmpeg's WebM, VP8 and Vorbis decoding built from its source package; and
# puppeteer-core from npm, which drives the installed Chromium and downloads
# no browser. They go to $CHECKPOINT_WEB_DEPS (default build/web-deps), once
# per version; the folder is printed on the last line.
#
# Exits with 3 when the packages cannot be installed on this machine (no root
# and no sudo, or no package archive to install from); any other failure is 1.
set -eu
cd "$(dirname "$0")/.."
deps="${CHECKPOINT_WEB_DEPS:-$PWD/build/web-deps}"
PUPPETEER_VERSION=24.9.0
PACKAGES="emscripten chromium nodejs npm dpkg-dev tcl"

unavailable() {
    echo "web-deps: $1" >&2
    exit 3
}

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo -n"
fi

missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
# Node.js and npm may come from elsewhere than Debian's packages.
if command -v node >/dev/null && command -v npm >/dev/null; then
    missing=$(echo "$missing" | sed 's/ nodejs//; s/ npm//')
fi
if [ -n "$missing" ]; then
    [ -z "$SUDO" ] || $SUDO true 2>/dev/null || unavailable "cannot install$missing: not root and no sudo"
    echo "web-deps: installing$missing" >&2
    $SUDO apt-get update -qq || unavailable "apt-get update failed"
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing >/dev/null ||
        unavailable "apt-get install$missing failed"
fi

# A deb-src entry beside each deb entry of the machine's Debian archive, in a file of our own.
if [ -z "$(apt-cache showsrc bullet 2>/dev/null)" ]; then
    list=/etc/apt/sources.list.d/checkpoint-deb-src.sources
    found=""
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] && [ "$f" != "$list" ] && grep -q '^URIs:.*debian' "$f" && found="$found $f"
    done
    if [ -n "$found" ]; then
        # shellcheck disable=SC2086
        cat $found | sed 's/^Types:.*/Types: deb-src/' | $SUDO tee "$list" >/dev/null
    elif [ -f /etc/apt/sources.list ]; then
        list=/etc/apt/sources.list.d/checkpoint-deb-src.list
        sed -n 's/^deb \(.*debian.*\)/deb-src \1/p' /etc/apt/sources.list | $SUDO tee "$list" >/dev/null
    else
        unavailable "no Debian archive in the apt sources to take the source packages from"
    fi
    $SUDO apt-get update -qq || unavailable "apt-get update failed after adding $list"
fi

mkdir -p "$deps"
cd "$deps"

# Unpacks source package $1 into $2.src/ unless the version in $2/ is current.
fetch() {
    version=$(apt-cache showsrc "$1" 2>/dev/null | sed -n 's/^Version: //p' | head -n 1)
    [ -n "$version" ] || unavailable "no source package '$1' in the apt sources"
    [ -f "$2.version" ] && [ "$(cat "$2.version")" = "$version" ] && return 0
    rm -rf "$2.src" "$2.fetch" && mkdir "$2.fetch"
    (cd "$2.fetch" && apt-get source -qq "$1=$version" >/dev/null 2>&1) ||
        { echo "web-deps: apt-get source $1=$version failed" >&2; exit 1; }
    mv "$(find "$2.fetch" -mindepth 1 -maxdepth 1 -type d | head -n 1)" "$2.src"
    rm -rf "$2.fetch"
    echo "$version" > "$2.version.new"
}

fetch bullet bullet
if [ -d bullet.src ]; then
    rm -rf bullet && mv bullet.src bullet && mv bullet.version.new bullet.version
fi

fetch sqlite3 sqlite
if [ -d sqlite.src ]; then
    # SQLite's build writes the amalgamation from its source tree (with tclsh and a C compiler).
    rm -rf sqlite.build && mkdir sqlite.build
    (cd sqlite.build && ../sqlite.src/configure --disable-tcl >/dev/null && make -s sqlite3.c >/dev/null 2>&1) ||
        { echo "web-deps: building sqlite3.c failed" >&2; exit 1; }
    rm -rf sqlite && mkdir sqlite && cp sqlite.build/sqlite3.c sqlite.build/sqlite3.h sqlite/
    rm -rf sqlite.src sqlite.build && mv sqlite.version.new sqlite.version
fi

fetch ffmpeg ffmpeg
if [ -d ffmpeg.src ]; then
    # Only what the game's news video needs: the WebM demuxer, the VP8 and
    # Vorbis decoders and the picture and sound converters, as static
    # WebAssembly libraries with their headers.
    rm -rf ffmpeg.build ffmpeg && mkdir ffmpeg.build
    (cd ffmpeg.build && emconfigure ../ffmpeg.src/configure --prefix="$deps/ffmpeg" \
        --cc=emcc --cxx=em++ --ar=emar --ranlib=emranlib --nm=emnm \
        --target-os=none --arch=x86_32 --enable-cross-compile \
        --disable-asm --disable-inline-asm --disable-x86asm --disable-stripping --disable-debug \
        --disable-programs --disable-doc --disable-network --disable-autodetect \
        --disable-pthreads --disable-w32threads --disable-os2threads \
        --disable-everything --enable-demuxer=matroska --enable-decoder=vp8,vorbis \
        --enable-parser=vp8,vorbis --enable-swscale --enable-swresample \
        --disable-avdevice --disable-avfilter --disable-postproc >/dev/null &&
        emmake make -s -j"$(nproc)" >/dev/null 2>&1 && emmake make -s install >/dev/null 2>&1) ||
        { echo "web-deps: building ffmpeg's decoders failed" >&2; exit 1; }
    rm -rf ffmpeg.src ffmpeg.build && mv ffmpeg.version.new ffmpeg.version
fi

if [ ! -f node/node_modules/puppeteer-core/package.json ] ||
    ! grep -q "\"version\": \"$PUPPETEER_VERSION\"" node/node_modules/puppeteer-core/package.json; then
    mkdir -p node
    # No browser comes with puppeteer-core; the test points it at the installed Chromium.
    (cd node && npm install --silent --no-audit --no-fund --prefix . "puppeteer-core@$PUPPETEER_VERSION" >/dev/null) ||
        { echo "web-deps: npm install puppeteer-core@$PUPPETEER_VERSION failed" >&2; exit 1; }
fi
echo "$deps"
