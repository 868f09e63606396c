/*
 * Fills reward models by kind. Each OnShow override reads the reward, then either nests a template
 * by name through SpawnInstance or sets a flat sprite. A reward that does not fit changes nothing
 * but still leads to the callback, because MysteryBoxItem::Show waits for it before entering its
 * celebration mode.
 */
#include "screens/shop/rewards/MysteryBoxItemKinds.h"

#include <utility>

#include "base/reflect/Fields.h"
#include "engine/widgets/SpriteWidget.h"
#include "foundation/SafeInvoke.h"
#include "gamedata/GorathExtensions.h"
#include "service/rewards/RewardItemKinds.h"

namespace gorath {

GORATH_REGISTER(CurrencyMysteryBoxItem);
GORATH_REGISTER(ConsumableMysteryBoxItem);
GORATH_REGISTER(BoostersMysteryBoxItem);
GORATH_REGISTER(AncientBoxMysteryBoxItem);
GORATH_REGISTER(TournamentMysteryBoxItem);

namespace {

template <class Reward>
const Reward* RewardOf(const MysteryBoxItem::Wrapper& wrapper) {
    // Null both for a reward of another kind and for no reward at all, so one test in the callers
    // covers the two.
    return dynamic_cast<const Reward*>(wrapper.rewardItem.get());
}

/// Spawns the nested item and calls back once it is in place.
void SpawnThen(MysteryBoxItem& item, std::string_view name, Action<> callback) {
    item.SpawnInstance(name,
                       [callback = std::move(callback)](MysteryBoxItem*) { SafeInvoke(callback); });
}

}  // namespace

void CurrencyMysteryBoxItem::OnShow(const Wrapper& wrapper, Action<> callback) {
    const auto* reward = RewardOf<CurrencyRewardItem>(wrapper);
    if (!reward) return SafeInvoke(callback);
    SpawnThen(*this, GorathExtensions::Properties(reward->type).ResourceName, std::move(callback));
}

void ConsumableMysteryBoxItem::OnShow(const Wrapper& wrapper, Action<> callback) {
    const auto* reward = RewardOf<ConsumableRewardItem>(wrapper);
    if (!reward) return SafeInvoke(callback);
    // The nested item gets the reward through its own Show, and the callback is passed along to
    // it. When no template has the name, SpawnInstance hands over whatever item is nested already,
    // or null, and null just ends the step.
    SpawnInstance(GorathExtensions::Properties(reward->type).ResourceName,
                  [wrapper, callback = std::move(callback)](MysteryBoxItem* nested) {
                      if (!nested) return SafeInvoke(callback);
                      nested->Show(wrapper, callback);
                  });
}

void BoostersMysteryBoxItem::Describe(Fields<BoostersMysteryBoxItem>& fields) {
    fields.Base<MysteryBoxItem>();
    fields.Add("sprite", &BoostersMysteryBoxItem::sprite);
}

void BoostersMysteryBoxItem::OnShow(const Wrapper& wrapper, Action<> callback) {
    const auto* reward = RewardOf<ConsumableRewardItem>(wrapper);
    if (reward && sprite) {
        // The name goes first, so that the size is then taken from the new sprite and not from the
        // one before it.
        sprite->SetSpriteName(reward->SpriteName());
        sprite->MakePixelPerfect();
    }
    SafeInvoke(callback);
}

void AncientBoxMysteryBoxItem::OnShow(const Wrapper& wrapper, Action<> callback) {
    const auto* reward = RewardOf<AncientBoxRewardItem>(wrapper);
    if (!reward) return SafeInvoke(callback);
    SpawnThen(*this, reward->property.ResourceName, std::move(callback));
}

void TournamentMysteryBoxItem::OnShow(const Wrapper& wrapper, Action<> callback) {
    if (!wrapper.rewardItem || prefabs.empty()) return SafeInvoke(callback);
    const int count = static_cast<int>(prefabs.size());
    // The remainder is brought into range even for a negative amount: with 3 templates, 7 gives 1,
    // 3 gives 0, and -1 gives (-1 + 3) % 3 = 2. An empty list was turned away above, as a
    // remainder by zero is undefined.
    const int index = ((wrapper.rewardItem->Amount % count) + count) % count;
    const Ref<MysteryBoxItem>& chosen = prefabs[static_cast<std::size_t>(index)];
    SpawnThen(*this, chosen ? chosen->name() : std::string(), std::move(callback));
}

}  // namespace gorath
