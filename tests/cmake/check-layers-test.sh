#!/usr/bin/env bash
# Runs the layer check over small trees: each case plants includes and says whether the check must
# pass, and what it must print.
set -u
cmake_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

cp "$cmake_dir/check-layers" "$cmake_dir/check-game-layers.awk" "$work/"
cat > "$work/game-layers" <<'LAYERS'
# lowest first
low/
    high/Vocabulary.h
mid/ other/
high/
LAYERS

# check NAME EXPECTED_STATUS EXPECTED_OUTPUT EXCEPTIONS FILE:INCLUDE...
check() {
    local name=$1 expected=$2 wanted=$3 exceptions=$4
    shift 4
    rm -rf "$work/src"
    mkdir -p "$work/src"
    printf '%s' "$exceptions" > "$work/game-layer-exceptions"
    for planted in "$@"; do
        mkdir -p "$work/src/$(dirname "${planted%%:*}")"
        printf '#include "%s"\n' "${planted#*:}" >> "$work/src/${planted%%:*}"
    done
    local output status
    output=$("$work/check-layers" "$work/src" 2>&1)
    status=$?
    if [ "$status" != "$expected" ] || ! grep -qF -- "$wanted" <<< "$output"; then
        printf 'FAIL %s: status %s, wanted %s and "%s"; got:\n%s\n' "$name" "$status" "$expected" \
            "$wanted" "$output"
        failures=$((failures + 1))
    fi
}

check "down and across pass" 0 "" "" low/A.cpp:low/B.h mid/A.cpp:low/B.h mid/B.cpp:other/C.h \
    high/A.cpp:mid/A.h high/B.cpp:base/X.h
check "up fails with its line and rule" 1 \
    './low/A.cpp:1:#include "mid/B.h"
error: low/ may not include mid/, which is in a later layer of the game' "" low/A.cpp:mid/B.h
check "two layers up fails" 1 "error: low/ may not include high/" "" low/A.cpp:high/B.h
check "a file placed lower may be included from there" 0 "" "" low/A.cpp:high/Vocabulary.h
check "a file placed lower may not include its folder" 1 \
    "error: high/Vocabulary.h may not include high/" "" high/Vocabulary.h:high/C.h
check "an exception lets its pair through" 0 "" "low/A.cpp mid/ a reason
" low/A.cpp:mid/B.h
check "an exception covers only its own pair" 1 "./low/C.cpp:1:" "low/A.cpp mid/ a reason
" low/A.cpp:mid/B.h low/C.cpp:mid/B.h
check "a star covers any including file" 0 "" "* high/Root.h the root
" low/A.cpp:high/Root.h mid/A.cpp:high/Root.h
check "an exception nothing needs fails" 1 'no include needs "low/ mid/ gone"' "low/ mid/ gone
" low/A.cpp:low/B.h
check "an exception without a reason fails" 1 "give the including path" "low/A.cpp mid/
" low/A.cpp:mid/B.h
check "the engine's rules still hold" 1 "the engine knows nothing of the game" "" \
    engine/A.cpp:low/B.h

exit $((failures > 0))
