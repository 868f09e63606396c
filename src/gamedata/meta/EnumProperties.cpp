/*
 * Registers how currencies, consumables and upgrades are shown and priced. Currencies and upgrades
 * derive default text keys from the name of their `type`, so `type` must be set before
 * `InitStrings`, and renaming an enum entry also changes the keys. Consumables have no text key
 * and nothing to derive.
 */
#include "gamedata/meta/EnumProperties.h"

#include "base/text/Str.h"
#include "foundation/text/Strings.h"

#include <fmt/format.h>

namespace gorath {

void GameCurrencyEnumProperties::Describe(Fields<GameCurrencyEnumProperties>& fields) {
    fields.Add("type", &GameCurrencyEnumProperties::type);
    fields.Add("LocalizedNameId", &GameCurrencyEnumProperties::LocalizedNameId).Names("text");
    fields.Add("IconName", &GameCurrencyEnumProperties::IconName);
    fields.Add("ResourceName", &GameCurrencyEnumProperties::ResourceName);
}

void ConsumableConstantsProperties::Describe(Fields<ConsumableConstantsProperties>& fields) {
    fields.Add("type", &ConsumableConstantsProperties::type);
    fields.Add("PricesPerUnit", &ConsumableConstantsProperties::PricesPerUnit);
    fields.Add("ResourceName", &ConsumableConstantsProperties::ResourceName);
}

void UpgradeablesConstantsProperties::Describe(Fields<UpgradeablesConstantsProperties>& fields) {
    fields.Add("type", &UpgradeablesConstantsProperties::type);
    fields.Add("upgradeMultipliers", &UpgradeablesConstantsProperties::upgradeMultipliers);
    fields.Add("startingUpgradeConstant",
               &UpgradeablesConstantsProperties::startingUpgradeConstant);
    // Keyed by the tier the player has now, so the entry at 0 is the price of going from tier 0 to
    // tier 1. With a start of 100 and 5 per tier, tier 3 is worth 100 + 3 * 5 = 115.
    fields.Add("prices", &UpgradeablesConstantsProperties::prices);
    fields.Add("LocalizedNameId", &UpgradeablesConstantsProperties::LocalizedNameId).Names("text");
    fields.Add("LocalizedDescriptionId", &UpgradeablesConstantsProperties::LocalizedDescriptionId)
        .Names("text");
}

void GameCurrencyEnumProperties::InitStrings() {
    // The whole key is upper-cased after formatting, since enum names are in mixed case: Gold
    // becomes CURRENCY_GOLD_NAME.
    SetDefaultKey(LocalizedNameId, Str::ToUpper(fmt::format("CURRENCY_{}_NAME", EnumName(type))));
}

std::string GameCurrencyEnumProperties::localizedName() const {
    return Strings::Get(LocalizedNameId);
}

void UpgradeablesConstantsProperties::InitStrings() {
    // Both keys share this stem: HitPoints becomes UPGRADE_HITPOINTS, with no separator between
    // its words, and the suffixes are added already in upper case.
    const std::string stem = Str::ToUpper(fmt::format("UPGRADE_{}", EnumName(type)));
    SetDefaultKey(LocalizedNameId, stem + "_NAME");
    SetDefaultKey(LocalizedDescriptionId, stem + "_DESCRIPTION");
}

std::string UpgradeablesConstantsProperties::localizedName() const {
    return Strings::Get(LocalizedNameId);
}

std::string UpgradeablesConstantsProperties::localizedDescription() const {
    return Strings::Get(LocalizedDescriptionId);
}

}  // namespace gorath
