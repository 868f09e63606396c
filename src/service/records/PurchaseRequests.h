/*
 * Declares the purchase requests as plain values, each with a static Describe for its own type.
 * Ids and amounts start at 0 or empty and currencies at the enum's zero value, so a new request
 * has no indeterminate members, but the sender still has to fill it in.
 */
#pragma once

#include "base/reflect/Fields.h"
#include "service/records/WireEnums.h"

#include <string>

namespace gorath::dto::Purchase {

using Common::CurrencyType;
using Common::UpgradeType;

// The requests that spend game currency. Skins go by combined skin id.

struct BuyBundleRequest {
    static void Describe(Fields<BuyBundleRequest>& fields);

    int BundleId = 0;
    CurrencyType Currency{};
};

struct BuyMysteryBoxRequest {
    static void Describe(Fields<BuyMysteryBoxRequest>& fields);

    // A string, unlike the int BundleId; Reward and RewardContainer hold box ids as strings too.
    std::string MysteryBoxId;
    // Spelled with its namespace, since the member has the name of the alias brought in above and
    // would otherwise change what CurrencyType means inside the struct.
    dto::Common::CurrencyType CurrencyType{};
};

struct ManaChargeRequest {
    static void Describe(Fields<ManaChargeRequest>& fields);

    int Amount = 0;
    CurrencyType Currency{};
};

struct PowerChargeRequest {
    static void Describe(Fields<PowerChargeRequest>& fields);

    int Amount = 0;
    CurrencyType Currency{};
};

/// Also selects a hero, with the currency left unset.
struct GorathRequest {
    static void Describe(Fields<GorathRequest>& fields);

    int GorathType = 0;
    CurrencyType Currency{};
};

struct GorathSkinRequest {
    static void Describe(Fields<GorathSkinRequest>& fields);

    int GorathType = 0;
    int Skin = 0;
    CurrencyType Currency{};
};

struct UpgradeAncientUnitRequest {
    static void Describe(Fields<UpgradeAncientUnitRequest>& fields);

    int AncientUnitId = 0;
};

struct UpgradeRequest {
    static void Describe(Fields<UpgradeRequest>& fields);

    UpgradeType Upgrade{};
    CurrencyType Currency{};
};

struct BattlePointBoostRequest {
    static void Describe(Fields<BattlePointBoostRequest>& fields);

    int Amount = 0;
    CurrencyType Currency{};
};

struct ExperienceBoostRequest {
    static void Describe(Fields<ExperienceBoostRequest>& fields);

    int Amount = 0;
    CurrencyType Currency{};
};

}  // namespace gorath::dto::Purchase
