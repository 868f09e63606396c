/*
 * Fills a tower's stats from two sources: health comes from the design record found by unit id,
 * damage and attack speed from the game settings.
 */
#include "battle/simulation/cannons/CannonStatsController.h"

#include "base/reflect/Fields.h"
#include "battle/simulation/cannons/CannonDataManager.h"
#include "battle/simulation/stats/IDestructibleController.h"
#include "gamedata/InterfaceStaticData.h"

namespace gorath {

GORATH_REGISTER(CannonStatsController);

void CannonStatsController::Init(IDestructibleController& destructible) {
    const CoreGameSettingsData& settings = *InterfaceStaticData::gameSettings();
    // The record is null for an unknown id, and health then becomes 0 while the other two stats
    // are still set. For id 0 the record's health of 5 becomes 5.0.
    const CannonData* data = CannonDataManager::instance()->GetCannonData(destructible.unitID());
    entities = {
        {DestructibleStatType::Health, data ? static_cast<float>(data->health) : 0},
        {DestructibleStatType::Damage, settings.cannonDamage},
        {DestructibleStatType::AttackSpeed, settings.cannonAttackSpeed},
    };
}

}  // namespace gorath
