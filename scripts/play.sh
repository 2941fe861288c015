#!/bin/sh
# Installs the dependencies, builds the game and plays it: a window when a
# display is available, otherwise the headless built-in player.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target checkpoint
exec build/default/src/app/checkpoint "$@"
