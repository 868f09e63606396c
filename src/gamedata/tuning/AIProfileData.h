#pragma once

#include "base/math/Vector2.h"
#include "base/reflect/Fields.h"

#include <algorithm>

namespace gorath {

/// How the computer plays. A pair holds the values at difficulty 0 and at difficulty 1.
struct AIProfileData {
    static void Describe(Fields<AIProfileData>& fields);

    /// The value of a pair at difficulty `t`.
    static float Lerp(Vector2 pair, float t) {
        return pair.x + (pair.y - pair.x) * std::clamp(t, 0.0f, 1.0f);
    }

    /// Scales the seconds that a point of mana takes.
    Vector2 manaTickerMultiplier{1.05f, 0.95f};
    Vector2 minReactionTime{0.3f, 0.1f};
    Vector2 maxReactionTime{0.5f, 0.25f};
    /// Seconds between two orbs.
    Vector2 orbActivationMinDelay{7, 0};
    Vector2 orbActivationMaxDelay{10, 0};
    /// Seconds between two potions, and between two hero powers.
    Vector2 specialOrbActivationMinDelay{40, 20};
    Vector2 specialOrbActivationMaxDelay{80, 50};
    /// The chance of bringing an ancient when the player has one, and when not.
    Vector2 ifPlayerAncientChance{0.25f, 1};
    Vector2 noPlayerAncientChance{0, 0.75f};
    /// The share of lane choices that are wrong on purpose.
    Vector2 mistakeRatio{0.4f, 0};
    /// The first and last skin to choose from.
    Vector2 allowedSkinIndices{0, 2};
    /// Upgrade steps by which the computer may differ from the player.
    int maxHpDifference = 2;
    int maxManaDifference = 2;
    int numManaChargeDifference = 1;
    int numGorathPowerDifference = 1;
    int skillTreeDifference = 1;
    /// The computer does not see units that have walked less than this.
    float ignoreLaneTBelow = 2;
};

}  // namespace gorath
