#!/usr/bin/env bash
# Installs the build folder, given as the second argument, into a new prefix with cmake, the first, and starts the
# game from there as a menu would: from another folder, by the desktop entry's command.
set -u
cmake=$1
build=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
prefix="$folder/a prefix" # Home folders can have spaces.
mkdir "$folder/elsewhere"
cd "$folder/elsewhere" || exit 1
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=alsa ALSA_CONFIG_PATH=/nonexistent

fail() {
    echo "$1; the output was:"
    cat output
    exit 1
}

"$cmake" --install "$build" --prefix "$prefix" >output 2>&1 || fail "The install failed"

entry="$prefix/share/applications/quarnel.desktop"
desktop-file-validate "$entry" >output 2>&1 || fail "The desktop entry is not valid"
command=$(sed -n 's/^Exec=//p' "$entry")
[[ $command == "\"$prefix/bin/quarnel\"" ]] || fail "The desktop entry starts $command"
icon=$(sed -n 's/^Icon=//p' "$entry")
[[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ]] || fail "There is no icon called $icon"

"$prefix/bin/quarnel" --check-content >output 2>&1 || fail "The installed game does not take its own content"

"$prefix/bin/quarnel" --save-dir save --log-level debug >output 2>&1 &
game=$!
trap 'kill "$game" 2>/dev/null; rm -rf "$folder"' EXIT
for _ in {1..600}; do
    grep -qs "The first picture is up" output && break
    sleep 0.1
done
kill -TERM "$game"
wait "$game"
status=$?
grep -q "The first picture is up" output || fail "The installed game showed nothing"
((status == 0)) || fail "The installed game did not quit cleanly"
