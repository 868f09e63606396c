#pragma once

#include <vector>

#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "gamedata/orbs/OrbType.h"
#include "gamedata/skills/SkillKinds.h"

namespace gorath {

class PlayerController;

/// The skills that a player chose for this match. It changes nothing itself: each answer is the
/// sum of the matching skills, which the caller adds to its own base value.
class SkillPointManager : public Component {
public:
    void Init(PlayerController& owner);
    /// Rebuilds `activeSkillPoints` from the player's settings.
    void GetActiveSkillPoints();

    float GetDefaultModifier(SPModifierType modifierType) const;
    int GetUnitHPModifier(int unitID) const;
    int GetOrbCost(OrbType orbType, int orbID) const;
    float GetSpellStatChangeAmount(int spellID) const;
    float GetSpellStatChangeDuration(int spellID) const;
    int GetSpellTargetCount(int spellID) const;

    template <class T>
    std::vector<const T*> GetSkillPoints() const {
        std::vector<const T*> found;
        for (const SkillPointData* skill : activeSkillPoints) {
            if (const auto* match = dynamic_cast<const T*>(skill)) found.push_back(match);
        }
        return found;
    }

    /// In the order of the tree's rows.
    std::vector<const SkillPointData*> activeSkillPoints;

private:
    Ref<PlayerController> player;
};

}  // namespace gorath
