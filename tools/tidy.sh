#!/usr/bin/env bash
# Runs clang-tidy over the game's and the tools' sources, as the given build folder has compiled them.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}

find src tools -path tools/fuzz -prune -o -name '*.cpp' -print0 |
    xargs -0 -n 1 -P "$(nproc)" clang-tidy-19 -p "$build" --quiet 2>&1 |
    sed -E '/^[0-9]+ warnings? generated\.$/d'
