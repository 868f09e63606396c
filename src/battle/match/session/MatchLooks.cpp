/*
 * Keeps one process-wide pointer to the looks in use, falling back to a do-nothing instance.
 */
#include "battle/match/session/MatchLooks.h"

namespace gorath {
namespace {

MatchLooks unseen;
MatchLooks* inUse = &unseen;

}  // namespace

MatchLooks& MatchLooks::current() {
    return *inUse;
}

void MatchLooks::Use(MatchLooks* looks) {
    inUse = looks ? looks : &unseen;
}

}  // namespace gorath
