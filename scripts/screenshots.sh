#!/bin/bash
# Takes the game's screenshots into OUTDIR: one of every scene, one of every
# level at the moment that shows what the level is about, with the built-in
# player playing it in a 1280x720 window (under a private X server when there
# is no display), and the two result panels. Each shot is `checkpoint
# --screenshot` at a game time from the table below. A screenshot run steps
# the game by a fixed 1/60 s a frame, so the built-in player reaches each
# moment at the same game time on any machine; the times are read off its
# walkthrough of each level (a headless run of the level takes the same steps
# at the same game times). JOBS shots are taken at once (default 4).
set -euo pipefail
if [ $# -ne 1 ]; then
    echo "usage: scripts/screenshots.sh OUTDIR" >&2
    exit 2
fi
out=$1
cd "$(dirname "$0")/.."
mkdir -p "$out"
out=$(cd "$out" && pwd)
cmake --preset default >/dev/null
cmake --build --preset default --target checkpoint >/dev/null
game=$(pwd)/build/default/src/app/checkpoint
jobs=${JOBS:-4}

# name | seconds of game time | the game's arguments
shots() {
    cat <<'EOF'
scene-0-logo|1.5|--scene Logo
scene-1-splash|1.5|--scene Splash
scene-2-main-menu|3|--scene MainMenu
scene-3-level-selection|3|--scene LevelSelection
scene-4-gameplay-aim|3|--mode 0 --level 0
scene-5-ads-test-bench|2|--scene AdsTestBench
scene-6-free-drive|4|--scene FreeDrive
level-0-0-reporting-for-duty|28|--autoplay --mode 0 --level 0
level-0-1-dog-care|2.3|--autoplay --mode 0 --level 1
level-0-2-papers|19.3|--autoplay --mode 0 --level 2
level-0-3-dogs-nose|22|--autoplay --mode 0 --level 3
level-0-4-cargo|21.9|--autoplay --mode 0 --level 4
level-0-5-hand-scanner|21|--autoplay --mode 0 --level 5
level-0-6-licence|17.85|--autoplay --mode 0 --level 6
level-0-7-cargo-in-the-rain|22.4|--autoplay --mode 0 --level 7
level-0-8-body-scanner|19|--autoplay --mode 0 --level 8
level-0-9-night-news|5|--autoplay --mode 0 --level 9
level-1-0-first-patrol|6|--autoplay --mode 1 --level 0
level-1-1|6|--autoplay --mode 1 --level 1
level-1-2|8|--autoplay --mode 1 --level 2
level-1-3|6|--autoplay --mode 1 --level 3
level-1-4-runner-chase|14.5|--autoplay --mode 1 --level 4
level-1-5-rain-run|6|--autoplay --mode 1 --level 5
level-1-6|8|--autoplay --mode 1 --level 6
level-1-7-night-patrol|6|--autoplay --mode 1 --level 7
level-1-8-night-chase|15.5|--autoplay --mode 1 --level 8
level-1-9-storm-chase|14.47|--autoplay --mode 1 --level 9
result-complete|26.4|--autoplay --mode 0 --level 2
result-failed|40.2|--autoplay --mode 0 --level 2 --verdict wrong
EOF
}

# One shot: its own data directory (a fresh profile), its own X server when there is no display.
shoot() {
    local name at args data status=0
    IFS='|' read -r name at args <<<"$1"
    data=$(mktemp -d)
    # shellcheck disable=SC2086  # the table's arguments are words
    set -- "$game" $args --data-dir "$data" --screenshot "$out/$name.png" --at "$at"
    if [ -n "${DISPLAY:-}" ]; then
        "$@" >"$data/run.log" 2>&1 || status=$?
    else
        xvfb-run -a -s "-screen 0 1280x720x24" "$@" >"$data/run.log" 2>&1 || status=$?
    fi
    if [ "$status" -ne 0 ]; then
        echo "$name: failed" >&2
        cat "$data/run.log" >&2
    else
        echo "$out/$name.png"
    fi
    rm -rf "$data"
    return "$status"
}

failed=0
pids=()
while IFS= read -r line; do
    shoot "$line" &
    pids+=($!)
    if [ "${#pids[@]}" -ge "$jobs" ]; then
        wait "${pids[0]}" || failed=1
        pids=("${pids[@]:1}")
    fi
done < <(shots)
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
exit $failed
