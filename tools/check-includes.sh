#!/usr/bin/env bash
# Fails, with file and line, on every include that crosses the project's layers the wrong way.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

platform='(SDL|GL/|GLES|EGL/|KHR/|AL/|al\.h|alc\.h|sndfile|sqlite3|curl/|ft2build|freetype|spdlog/|yaml-cpp/)'

grep -rnE --include='*.h' --include='*.cpp' '^\s*#\s*include\s*["<]' src |
    PLATFORM=$platform FOLDERS=$(ls src) awk -F: '
    BEGIN {
        split(ENVIRON["FOLDERS"], names, "\n")
        for (i in names) folders[names[i]] = 1
    }
    function fail(reason) {
        printf "%s:%s: error: %s: %s\n", $1, $2, header, reason
        failed = 1
    }
    {
        split($1, path, "/")
        layer = path[2]
        split($3, quoted, /["<>]/)
        header = quoted[2]
        split(header, parts, "/")
        target = parts[1]

        if (header ~ /\.\.\//) {
            fail("includes are written from src/")
        } else if (header ~ "^" ENVIRON["PLATFORM"]) {
            if (layer != "engine") fail("only the engine may include the platform libraries")
        } else if (target in folders && target != layer && target != "engine") {
            if (layer == "engine") fail("the engine knows nothing of the game")
            if (layer == "ui-framework" || layer == "ui-effects") fail(layer " may include only the engine")
        }
    }
    END { exit failed }' >&2
