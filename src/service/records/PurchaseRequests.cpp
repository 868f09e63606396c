/*
 * Names the fields of the purchase requests by pairing string literals with member pointers. Most
 * records carry a currency choice next to the thing or amount bought; the ancient unit upgrade
 * carries none. Names belong to their record, and two records with the same kind of member can
 * name it differently.
 */
#include "service/records/PurchaseRequests.h"

namespace gorath::dto::Purchase {

void BuyBundleRequest::Describe(Fields<BuyBundleRequest>& fields) {
    fields.Add("BundleId", &BuyBundleRequest::BundleId);
    fields.Add("Currency", &BuyBundleRequest::Currency);
}

void BuyMysteryBoxRequest::Describe(Fields<BuyMysteryBoxRequest>& fields) {
    fields.Add("MysteryBoxId", &BuyMysteryBoxRequest::MysteryBoxId);
    // The name is CurrencyType here, whereas the other requests in this namespace that carry a
    // currency use Currency, so code that looks the field up by name must treat this record apart.
    fields.Add("CurrencyType", &BuyMysteryBoxRequest::CurrencyType);
}

void ManaChargeRequest::Describe(Fields<ManaChargeRequest>& fields) {
    fields.Add("Amount", &ManaChargeRequest::Amount);
    fields.Add("Currency", &ManaChargeRequest::Currency);
}

void PowerChargeRequest::Describe(Fields<PowerChargeRequest>& fields) {
    fields.Add("Amount", &PowerChargeRequest::Amount);
    fields.Add("Currency", &PowerChargeRequest::Currency);
}

void GorathRequest::Describe(Fields<GorathRequest>& fields) {
    fields.Add("GorathType", &GorathRequest::GorathType);
    fields.Add("Currency", &GorathRequest::Currency);
}

void GorathSkinRequest::Describe(Fields<GorathSkinRequest>& fields) {
    fields.Add("GorathType", &GorathSkinRequest::GorathType);
    fields.Add("Skin", &GorathSkinRequest::Skin);
    fields.Add("Currency", &GorathSkinRequest::Currency);
}

void UpgradeAncientUnitRequest::Describe(Fields<UpgradeAncientUnitRequest>& fields) {
    // Just the unit is named: AncientUnitUpgradeCost prices an upgrade in tokens and additional
    // gold, so there is no currency to pick.
    fields.Add("AncientUnitId", &UpgradeAncientUnitRequest::AncientUnitId);
}

void UpgradeRequest::Describe(Fields<UpgradeRequest>& fields) {
    fields.Add("Upgrade", &UpgradeRequest::Upgrade);
    fields.Add("Currency", &UpgradeRequest::Currency);
}

void BattlePointBoostRequest::Describe(Fields<BattlePointBoostRequest>& fields) {
    fields.Add("Amount", &BattlePointBoostRequest::Amount);
    fields.Add("Currency", &BattlePointBoostRequest::Currency);
}

void ExperienceBoostRequest::Describe(Fields<ExperienceBoostRequest>& fields) {
    fields.Add("Amount", &ExperienceBoostRequest::Amount);
    fields.Add("Currency", &ExperienceBoostRequest::Currency);
}

}  // namespace gorath::dto::Purchase
