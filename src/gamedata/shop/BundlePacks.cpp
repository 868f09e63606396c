/*
 * Describes the shop's bundles to the field lists and looks up their texts. Each kind of pack
 * takes over its parent's fields through Base and then adds its own. InitStrings derives default
 * text keys from the id and the kind's prefix, so it has to run after the id is read and before
 * the texts are asked for.
 */
#include "gamedata/shop/BundlePacks.h"

#include "foundation/text/Strings.h"

#include <fmt/format.h>

namespace gorath {

void IBundlePack::Describe(Fields<IBundlePack>& fields) {
    fields.Add("BundleId", &IBundlePack::BundleId);
    // The value is a key that LocalizedOwned looks up, not words to show.
    fields.Add("LocalizedOwnedId", &IBundlePack::LocalizedOwnedId).Names("text");
    fields.Add("icons", &IBundlePack::icons);
    fields.Add("LocalizedHeaderId", &IBundlePack::LocalizedHeaderId).Names("text");
    fields.Add("LocalizedNameId", &IBundlePack::LocalizedNameId).Names("text");
    fields.Add("LocalizedDescriptionId", &IBundlePack::LocalizedDescriptionId).Names("text");
}

GORATH_REGISTER(IBundlePackWithConsumable);

void IBundlePackWithConsumable::Describe(Fields<IBundlePackWithConsumable>& fields) {
    fields.Base<IBundlePack>();
    fields.Add("Consumables", &IBundlePackWithConsumable::Consumables);
}

GORATH_REGISTER(PurchasebleBundlePack);

void PurchasebleBundlePack::Describe(Fields<PurchasebleBundlePack>& fields) {
    // Brings in the general bundle fields too, since the parent's list itself starts with those of
    // IBundlePack.
    fields.Base<IBundlePackWithConsumable>();
    fields.Add("Cost", &PurchasebleBundlePack::Cost);
}

GORATH_REGISTER(VideoBundlePack);

void VideoBundlePack::Describe(Fields<VideoBundlePack>& fields) {
    fields.Base<IBundlePack>();
    fields.Add("rewards", &VideoBundlePack::rewards);
}

void MysteryBoxShopBundle::RewardsPopupItem::Describe(Fields<RewardsPopupItem>& fields) {
    fields.Add("IconName", &RewardsPopupItem::IconName);
    fields.Add("NameId", &RewardsPopupItem::NameId).Names("text");
}

GORATH_REGISTER(MysteryBoxShopBundle);

void MysteryBoxShopBundle::Describe(Fields<MysteryBoxShopBundle>& fields) {
    fields.Base<IBundlePack>();
    // Leads to the box's settings, while BundleId from the base goes into the text keys.
    fields.Add("ID", &MysteryBoxShopBundle::ID).Names("box");
    fields.Add("Cost", &MysteryBoxShopBundle::Cost);
    fields.Add("GuaranteedRewards", &MysteryBoxShopBundle::GuaranteedRewards);
}

// For a purchasable pack with BundleId 3 the defaults are BUNDLE_3_NAME and BUNDLE_3_DESCRIPTION.
// The header key gets no default, because a filled one makes the shop start a new section above
// the bundle.
void IBundlePack::InitStrings() {
    SetDefaultKey(LocalizedNameId, fmt::format("{}{}_NAME", prefix(), BundleId));
    SetDefaultKey(LocalizedDescriptionId, fmt::format("{}{}_DESCRIPTION", prefix(), BundleId));
}

std::string IBundlePack::localizedName() const {
    return Strings::Get(LocalizedNameId);
}

std::string IBundlePack::localizedDescription() const {
    return Strings::Get(LocalizedDescriptionId);
}

std::string IBundlePack::LocalizedHeader() const {
    return Strings::Get(LocalizedHeaderId);
}

std::string IBundlePack::LocalizedOwned() const {
    return Strings::Get(LocalizedOwnedId);
}

}  // namespace gorath
