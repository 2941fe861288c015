#!/bin/sh
# The browser test: builds the browser version (scripts/web.sh --build, quick
# when it is current) and plays it in headless Chromium (browser-test.mjs).
# Skipped (exit 77) only when emscripten or chromium cannot be installed here;
# a build that fails is a failed test. CHECKPOINT_SHOTS names a folder for
# the page's screenshots.
set -u
cd "$(dirname "$0")/../.."
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
scripts/web.sh --build >"$log" 2>&1 || status=$?
if [ "$status" -eq 3 ]; then
    echo "skipped: the browser build's tools cannot be installed here:"
    tail -n 3 "$log"
    exit 77
fi
if [ "$status" -ne 0 ]; then
    tail -n 40 "$log"
    echo "the browser build failed (exit $status)"
    exit 1
fi
deps=$(scripts/web-deps.sh | tail -n 1)
exec node tests/web/browser-test.mjs build/web/site "$deps/node" ${CHECKPOINT_SHOTS:+"$CHECKPOINT_SHOTS"}
