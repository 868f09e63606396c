/*
 * Holds only a borrowed pointer to the rules in use, so they must outlive their use or be replaced
 * first.
 */
#include "battle/simulation/players/MatchRules.h"

namespace gorath {
namespace {

const MatchRules normal;
const MatchRules* inUse = &normal;

}  // namespace

const MatchRules& MatchRules::current() {
    return *inUse;
}

void MatchRules::Use(const MatchRules* rules) {
    inUse = rules ? rules : &normal;
}

}  // namespace gorath
