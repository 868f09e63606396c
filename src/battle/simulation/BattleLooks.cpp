/*
 * Keeps the battle looks in use, starting with a default that shows nothing.
 */
#include "battle/simulation/BattleLooks.h"

namespace gorath {
namespace {

BattleLooks unseen;
BattleLooks* inUse = &unseen;

}  // namespace

BattleLooks& BattleLooks::current() {
    return *inUse;
}

void BattleLooks::Use(BattleLooks* looks) {
    // The looks are not owned, so they must outlive their use or be replaced first.
    inUse = looks ? looks : &unseen;
}

}  // namespace gorath
