# Reads `grep -rn '^#include "'` lines from src/ and prints each include that climbs the game's
# layers with the rule it breaks; exits 1 if there was one. A path belongs to the layer of the
# longest entry in the layers file that starts it; paths that no entry starts (base, engine, relay)
# are left to the rules above.

function trim(s) { sub(/^[ \t]+/, "", s); sub(/[ \t]+$/, "", s); return s }

# Gives the layer of a path, and leaves the entry that placed it in `matched`.
function layerOf(path,    i, best, bestLength) {
    best = 0
    bestLength = 0
    for (i = 1; i <= entryCount; i++)
        if (index(path, entry[i]) == 1 && length(entry[i]) > bestLength) {
            best = entryLayer[i]
            bestLength = length(entry[i])
            matched = entry[i]
        }
    return best
}

function excepted(from, to,    i) {
    for (i = 1; i <= exceptionCount; i++)
        if ((exceptionFrom[i] == "*" || index(from, exceptionFrom[i]) == 1) &&
            index(to, exceptionTo[i]) == 1) {
            used[i] = 1
            return 1
        }
    return 0
}

BEGIN {
    layerCount = 0
    while ((getline line < layers) > 0) {
        sub(/#.*/, "", line)
        if (trim(line) == "") continue
        # An indented line goes on with the layer above it.
        continued = line ~ /^[ \t]/ && layerCount
        if (!continued) layerCount++
        n = split(trim(line), words, /[ \t]+/)
        for (j = 1; j <= n; j++) {
            entry[++entryCount] = words[j]
            entryLayer[entryCount] = layerCount
        }
    }
    while ((getline line < exceptions) > 0) {
        if (line ~ /^[ \t]*(#|$)/) continue
        n = split(trim(line), words, /[ \t]+/)
        if (n < 3) {
            printf "%s: \"%s\": give the including path, the included path and a reason\n",
                exceptions, line
            failed = 1
            continue
        }
        exceptionCount++
        exceptionFrom[exceptionCount] = words[1]
        exceptionTo[exceptionCount] = words[2]
        exceptionLine[exceptionCount] = line
    }
}

{
    # ./battle/simulation/units/UnitController.cpp:12:#include "battle/hud/units/UIUnit.h"
    colon = index($0, ":")
    from = substr($0, 3, colon - 3)
    included = $0
    sub(/^[^"]*"/, "", included)
    sub(/".*$/, "", included)
    fromLayer = layerOf(from)
    if (!fromLayer) next
    fromEntry = matched
    toLayer = layerOf(included)
    if (!toLayer || toLayer <= fromLayer || excepted(from, included)) next
    printf "%s\nerror: %s may not include %s, which is in a later layer of the game\n", $0,
        fromEntry, matched
    failed = 1
}

END {
    for (i = 1; i <= exceptionCount; i++)
        if (!used[i]) {
            printf "%s: no include needs \"%s\" any more; remove it\n", exceptions,
                exceptionLine[i]
            failed = 1
        }
    exit failed
}
