#!/bin/sh
# Builds the game for browsers into build/web/ and serves it on this machine:
#   scripts/web.sh            build, then serve on http://127.0.0.1:8080/ (Ctrl-C stops)
#   scripts/web.sh --build    build only
#   PORT=9000 HOST=0.0.0.0 scripts/web.sh   another port, or every address (a phone on the same network)
# Exits with 3 when emscripten or chromium cannot be installed here (see scripts/web-deps.sh).
set -eu
cd "$(dirname "$0")/.."
build_only=0
case "${1:-}" in
--build) build_only=1 ;;
"") ;;
*) echo "usage: scripts/web.sh [--build]" >&2; exit 2 ;;
esac

status=0
deps=$(scripts/web-deps.sh | tail -n 1) || status=$?
[ "$status" -eq 0 ] || exit "$status"

launcher=""
command -v ccache >/dev/null && launcher="-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
if [ ! -f build/web/build.ninja ]; then
    # shellcheck disable=SC2086
    emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release -DCHECKPOINT_WEB_DEPS="$deps" $launcher >/dev/null
fi
cmake --build build/web ${JOBS:+-j "$JOBS"}

[ "$build_only" -eq 1 ] && exit 0
exec node web/serve.mjs build/web/site "${PORT:-8080}" "${HOST:-127.0.0.1}"
