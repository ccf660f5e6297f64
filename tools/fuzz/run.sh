#!/usr/bin/env bash
# Builds the fuzzers and runs them side by side for the given number of seconds. Findings land in build/fuzz.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-600}
fuzzers=(RichText Content StoredArrays RemoteSettings)

cmake --preset fuzz --log-level=WARNING
cmake --build build/fuzz --target "${fuzzers[@]/#/fuzz-}"

cd build/fuzz
mkdir -p "${fuzzers[@]/#/corpus/}"
echo '<color=#FF0000>Red</color> <i>slanted</i><br><style="highlight">é</style> <sprite index=1>' >corpus/RichText/seed
echo '{"Items":[{"diceType":3,"value":4,"diceFaces":{"instanceID":101}}]}' >corpus/StoredArrays/seed
echo '{"gameIsActive":true,"freeMinutesTreshold":5,"privacyURL":"https://example.org/"}' >corpus/RemoteSettings/seed
find content/ -name '*.yaml' -size -8k | while read -r file; do
    grep -v '^#' "$file" >"corpus/Content/${file//\//-}" || true
done

for fuzzer in "${fuzzers[@]}"; do
    { "./fuzz-$fuzzer" -max_total_time="$seconds" -timeout=20 "corpus/$fuzzer" 2>"$fuzzer.log" &&
        echo "$fuzzer: $(tail -n 1 "$fuzzer.log")"; } || { echo "$fuzzer: see build/fuzz/$fuzzer.log"; exit 1; } &
done
status=0
for _ in "${fuzzers[@]}"; do
    wait -n || status=1
done
exit $status
