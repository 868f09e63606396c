/*
 * Defines the hero requests as plain members with defaults. Currency is an enum that starts at its
 * zero value, not an optional, so the struct alone can't tell an untouched currency from that
 * value chosen on purpose.
 */
#pragma once

#include "base/OrderedMap.h"
#include "base/reflect/Fields.h"
#include "service/records/WireEnums.h"

#include <vector>

namespace gorath::dto::Gorath {

using Common::CurrencyType;

// The requests that set up a hero. Skins go by combined skin id.

struct DeselectUnitsAndSpellsRequest {
    static void Describe(Fields<DeselectUnitsAndSpellsRequest>& fields);

    int GorathType = 0;
    // Starts empty, as does the spell list, so a request can fill either list alone.
    std::vector<int> UnitsToDeselect;
    std::vector<int> SpellsToDeselect;
};

struct UnlockIslandMasteryRequest {
    static void Describe(Fields<UnlockIslandMasteryRequest>& fields);

    int GorathId = 0;
    int SkinId = 0;
};

struct UpdateSkinsRequest {
    static void Describe(Fields<UpdateSkinsRequest>& fields);

    /// By hero id.
    OrderedMap<int, int> GorathsSelectedSkin;
};

struct SelectGorathRequest {
    static void Describe(Fields<SelectGorathRequest>& fields);

    int GorathType = 0;
    CurrencyType Currency{};
};

struct SelectGorathSkinRequest {
    static void Describe(Fields<SelectGorathSkinRequest>& fields);

    int GorathType = 0;
    int Skin = 0;
    CurrencyType Currency{};
};

}  // namespace gorath::dto::Gorath
