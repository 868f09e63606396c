/*
 * Registers the level track, its paragon record and the designers' reward lists. `LevelUpData`
 * serves both as a step of the track and as a player's place on it, so the meaning of
 * `experienceNeeded` depends on the owner.
 */
#include "gamedata/meta/LevelUpData.h"

namespace gorath {

void LevelUpData::Describe(Fields<LevelUpData>& fields) {
    fields.Add("level", &LevelUpData::level);
    // On a track with thresholds 0, 100 and 250, a total of 180 has reached the second level.
    fields.Add("experienceNeeded", &LevelUpData::experienceNeeded);
    fields.Add("rewards", &LevelUpData::rewards);
}

void LevelRewardData::Describe(Fields<LevelRewardData>& fields) {
    fields.Add("rewardType", &LevelRewardData::rewardType);
    fields.Add("levelString", &LevelRewardData::levelString);
    // Registered separately from `levelString`; nothing here derives one from the other.
    fields.Add("levels", &LevelRewardData::levels);
    fields.Add("amount", &LevelRewardData::amount);
}

void LevelUpContent::Describe(Fields<LevelUpContent>& fields) {
    fields.Add("levelUps", &LevelUpContent::levelUps);
    // A single record stands for all levels past the last normal one.
    fields.Add("paragons", &LevelUpContent::paragons);
    fields.Add("GrowthCoeficient", &LevelUpContent::GrowthCoeficient);
    fields.Add("Offset", &LevelUpContent::Offset);
    fields.Add("Exponent", &LevelUpContent::Exponent);
    fields.Add("XPPerMinute", &LevelUpContent::XPPerMinute);
    fields.Add("levelRewardDataArray", &LevelUpContent::levelRewardDataArray);
}

}  // namespace gorath
