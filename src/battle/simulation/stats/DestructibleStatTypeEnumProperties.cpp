/*
 * Loads a stat's display record and resolves its texts. InitStrings derives the string keys from
 * the stat type, so the type must be set first; the localized getters then look those keys up at
 * each call and keep no text themselves.
 */
#include "battle/simulation/stats/DestructibleStatTypeEnumProperties.h"

#include "base/text/Str.h"
#include "foundation/text/Strings.h"

namespace gorath {

GORATH_REGISTER(DestructibleStatTypeEnumProperties);

void DestructibleStatTypeEnumProperties::Describe(
    Fields<DestructibleStatTypeEnumProperties>& fields) {
    using Self = DestructibleStatTypeEnumProperties;
    fields.Add("type", &Self::type);
    fields.Add("LocalizedNameId", &Self::LocalizedNameId);
    fields.Add("LocalizedDescriptionId", &Self::LocalizedDescriptionId);
    fields.Add("LocalizedGainId", &Self::LocalizedGainId);
    fields.Add("gorathId", &Self::gorathId);
    fields.Add("iconIndex", &Self::iconIndex);
    fields.Add("iconType", &Self::iconType);
}

void DestructibleStatTypeEnumProperties::InitStrings() {
    // The keys must match the string table letter for letter, including the spelling of this
    // prefix. Health gives DESTRUCTABLE_STAT_TYPE_HEALTH_NAME, and AttackSpeed gives ATTACKSPEED
    // without an underscore between its words. Renaming an enumerator therefore changes its keys.
    const std::string stem = "DESTRUCTABLE_STAT_TYPE_" + Str::ToUpper(EnumName(type));
    SetDefaultKey(LocalizedNameId, stem + "_NAME");
    SetDefaultKey(LocalizedDescriptionId, stem + "_DESCRIPTION");
    SetDefaultKey(LocalizedGainId, stem + "_GAIN");
}

std::string DestructibleStatTypeEnumProperties::localizedName() const {
    return Strings::Get(LocalizedNameId);
}

std::string DestructibleStatTypeEnumProperties::localizedDescription() const {
    return Strings::Get(LocalizedDescriptionId);
}

std::string DestructibleStatTypeEnumProperties::localizedGain() const {
    return Strings::Get(LocalizedGainId);
}

}  // namespace gorath
