#!/usr/bin/env bash
# Starts the real executable, given as the argument, on a machine or with content that is not as it should be.
set -u
game=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder" || exit 1
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=alsa ALSA_CONFIG_PATH=/nonexistent

fail() {
    echo "$1; the game said:"
    cat output
    exit 1
}

# Expects the game to end by itself with status 1, having said this in so many lines.
refuses() {
    local text=$1 lines=$2
    shift 2
    timeout 60 "$@" --log-level error >output 2>&1
    [[ $? == 1 && $(wc -l <output) == "$lines" ]] && grep -q "$text" output || fail "Expected \"$text\""
}

mkdir -p faulty/scenes
echo 'objects: [{name: Top, Canvas: {sortOrder: high}}, {name: Other, Canvass: {}}]' >faulty/scenes/Spare.yaml
refuses 'Spare.yaml:1: Top: sortOrder: expected' 3 "$game" --save-dir save --content faulty --content "${game%/*}/content"
refuses 'OpenGL ES 3.0 is not available' 1 env __EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent "$game" --save-dir save

"$game" --save-dir save --log-level info >first 2>&1 &
first=$!
trap 'kill "$first" 2>/dev/null; rm -rf "$folder"' EXIT
for _ in {1..600}; do
    grep -qs INSTALLER first && break
    sleep 0.1
done
refuses 'already running' 1 "$game" --save-dir save
kill -TERM "$first"
wait "$first"
status=$?
mv first output
((status == 0)) || fail "SIGTERM was not a clean quit"
! grep -qE 'ALSA|AL lib' output || fail "The sound driver was heard"
