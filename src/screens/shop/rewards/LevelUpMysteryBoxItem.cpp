/*
 * Shows a level as copies of digit models placed on anchors, with a profile picture beside it.
 * OnShow takes the number from the reward and passes it to Generate, which removes the copies of
 * the previous call, picks the layout with as many anchors as the number has digits and fills it.
 * `objects` keeps the copies made, so that the next call can destroy them.
 */
#include "screens/shop/rewards/LevelUpMysteryBoxItem.h"

#include <cmath>

#include "base/reflect/Fields.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/WidgetTools.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/SafeInvoke.h"
#include "service/rewards/RewardItemKinds.h"

namespace gorath {

void LevelUpMysteryBoxItem::NumberPlaceMent::Describe(Fields<NumberPlaceMent>& fields) {
    fields.Add("placements", &NumberPlaceMent::placements);
}

void LevelUpMysteryBoxItem::NumberPositions::Describe(Fields<NumberPositions>& fields) {
    fields.Add("NumberPlaceMents", &NumberPositions::NumberPlaceMents);
    fields.Add("numbers", &NumberPositions::numbers);
    fields.Add("paragons", &NumberPositions::paragons);
}

void LevelUpMysteryBoxItem::Describe(Fields<LevelUpMysteryBoxItem>& fields) {
    fields.Base<MysteryBoxItem>();
    fields.Add("positions", &LevelUpMysteryBoxItem::positions);
    fields.Add("_profilePicture", &LevelUpMysteryBoxItem::_profilePicture);
}
GORATH_REGISTER(LevelUpMysteryBoxItem);

namespace {

Ref<GameObject> Place(const GameObject& anchor, const GameObject& original) {
    const Ref<GameObject> copy = AddChild(anchor, &original);
    ExtensionMethods::SetLayerRecursively(copy.get(), anchor.layer());
    return copy;
}

}  // namespace

void LevelUpMysteryBoxItem::NumberPositions::Generate(int number) {
    for (const Ref<GameObject>& made : objects) {
        if (made) Destroy(made);
    }
    objects.clear();
    // Levels count from 1; anything less is shown as it stands, in one digit.
    number = std::max(number, 0);
    // One more than the whole part of log10: 47 gives 1 + 1 = 2 and 100 gives 2 + 1 = 3. Zero
    // bypasses the logarithm, which has no finite value there.
    const int digits = (number > 0 ? static_cast<int>(std::log10(number)) : 0) + 1;
    const auto layoutOf = [&](std::size_t anchors) -> const NumberPlaceMent* {
        for (const NumberPlaceMent& layout : NumberPlaceMents) {
            if (layout.placements.size() == anchors) return &layout;
        }
        return nullptr;
    };
    if (const NumberPlaceMent* layout = layoutOf(static_cast<std::size_t>(digits))) {
        if (numbers.empty()) return;
        // Digits come off from the units, so the anchors are walked from last to first: 47 puts 7
        // on the last anchor, then 4 on the one before. An unset anchor still uses up its digit,
        // which keeps the others in place.
        for (auto anchor = layout->placements.rbegin(); anchor != layout->placements.rend();
             ++anchor) {
            const Ref<GameObject>& digit =
                numbers[static_cast<std::size_t>(number % 10) % numbers.size()];
            if (*anchor && digit) objects.push_back(Place(**anchor, *digit));
            number /= 10;
        }
        return;
    }
    const NumberPlaceMent* single = layoutOf(1);
    if (single && single->placements.front() && paragons)
        objects.push_back(Place(*single->placements.front(), *paragons));
}

void LevelUpMysteryBoxItem::OnShow(const Wrapper& wrapper, Action<> callback) {
    const auto* reward = dynamic_cast<const LevelUpRewardItem*>(wrapper.rewardItem.get());
    if (reward) {
        positions.Generate(reward->Amount);
        if (_profilePicture) {
            _profilePicture->mainTexture = reward->profilePicture;
            _profilePicture->MarkChanged();
        }
    }
    // Called for other kinds of reward too, since Show relies on this callback to enter its
    // celebration mode.
    SafeInvoke(callback);
}

}  // namespace gorath
