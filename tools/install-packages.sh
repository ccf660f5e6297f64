#!/usr/bin/env bash
# Installs those Debian packages of the given lists (one name a line) that are missing.
set -euo pipefail

if (($# == 0)); then
    set -- "$(dirname "$0")/packages/game.txt"
fi
names=$(sed 's/#.*//' "$@")

if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system; make sure that the equivalents of these are installed:" $names >&2
    exit 0
fi

installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
missing=()
for name in $names; do
    grep -qxF "$name" <<<"$installed" || missing+=("$name")
done
if ((${#missing[@]} == 0)); then
    exit 0
fi

echo "Installing missing packages: ${missing[*]}"
as_root=()
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
fi
"${as_root[@]}" apt-get update -qq || echo "The package lists could not all be updated; trying with what there is." >&2
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
