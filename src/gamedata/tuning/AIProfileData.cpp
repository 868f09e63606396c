/*
 * Describes the computer player's profile. Most fields are pairs meant for `Lerp`, which clamps
 * the difficulty to 0 to 1 before blending. At 0.5 the default mana multiplier is 1.05 + (0.95 -
 * 1.05) * 0.5 = 1.0.
 */
#include "gamedata/tuning/AIProfileData.h"

namespace gorath {

void AIProfileData::Describe(Fields<AIProfileData>& fields) {
    fields.Add("manaTickerMultiplier", &AIProfileData::manaTickerMultiplier);
    fields.Add("minReactionTime", &AIProfileData::minReactionTime);
    fields.Add("maxReactionTime", &AIProfileData::maxReactionTime);
    fields.Add("orbActivationMinDelay", &AIProfileData::orbActivationMinDelay);
    fields.Add("orbActivationMaxDelay", &AIProfileData::orbActivationMaxDelay);
    fields.Add("specialOrbActivationMinDelay", &AIProfileData::specialOrbActivationMinDelay);
    fields.Add("specialOrbActivationMaxDelay", &AIProfileData::specialOrbActivationMaxDelay);
    fields.Add("ifPlayerAncientChance", &AIProfileData::ifPlayerAncientChance);
    fields.Add("noPlayerAncientChance", &AIProfileData::noPlayerAncientChance);
    fields.Add("mistakeRatio", &AIProfileData::mistakeRatio);
    // Also a `Vector2`, but it holds a range of skins, not the values at two difficulties, so
    // blending it would be meaningless.
    fields.Add("allowedSkinIndices", &AIProfileData::allowedSkinIndices);
    // The fields from here on are single numbers that stay the same at every difficulty.
    fields.Add("maxHpDifference", &AIProfileData::maxHpDifference);
    fields.Add("maxManaDifference", &AIProfileData::maxManaDifference);
    fields.Add("numManaChargeDifference", &AIProfileData::numManaChargeDifference);
    fields.Add("numGorathPowerDifference", &AIProfileData::numGorathPowerDifference);
    fields.Add("skillTreeDifference", &AIProfileData::skillTreeDifference);
    fields.Add("ignoreLaneTBelow", &AIProfileData::ignoreLaneTBelow);
}

}  // namespace gorath
