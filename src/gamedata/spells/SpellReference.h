#pragma once

#include "base/reflect/Fields.h"
#include "gamedata/orbs/OrbReference.h"

namespace gorath {

/// Names a spell by id.
struct SpellReference : OrbReference {
    static void Describe(Fields<SpellReference>& fields);

    SpellReference() = default;
    explicit SpellReference(int spellID) : OrbReference{spellID} {}
};

}  // namespace gorath
