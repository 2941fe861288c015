#!/bin/sh
# Installs the dependencies, configures, builds and runs every test.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default
# The browser build for the browser test; where its tools cannot be installed, that test says it is skipped.
status=0
scripts/web.sh --build || status=$?
[ "$status" -eq 0 ] || [ "$status" -eq 3 ] || exit "$status"
ctest --preset default
