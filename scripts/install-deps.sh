#!/bin/sh
# Installs the Debian packages the game builds and tests with. Quiet and quick
# when everything is already present. The build uses clang: g++ 12 destroys a
# lambda temporary inside a co_await twice, which breaks the game's routines.
set -eu

PACKAGES="cmake ninja-build clang g++ pkg-config python3 \
libgtest-dev libgmock-dev libbenchmark-dev \
nlohmann-json3-dev libtinygltf-dev libsqlite3-dev libcurl4-openssl-dev libcpp-httplib-dev \
libbullet-dev libsdl2-dev libglew-dev libgl-dev libstb-dev fonts-dejavu-core \
libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev \
xvfb libgl1-mesa-dri xdotool libxtst-dev"

missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "installing:$missing"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing >/dev/null
