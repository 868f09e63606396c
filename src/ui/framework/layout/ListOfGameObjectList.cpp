/*
 * Puts objects into the slots of one layout, chosen by their number. Both ways of filling share
 * `layout` and `instances`, and compare the new layout with the previous one to see what has to
 * go. `Populate` switches the caller's objects on and off, whereas `PopulateRewards` copies models
 * and destroys the copies it no longer needs.
 */
#include "ui/framework/layout/ListOfGameObjectList.h"

#include <utility>

#include "engine/scene/Transform.h"
#include "engine/widgets/WidgetTools.h"
#include "foundation/ExtensionMethods.h"
#include "ui/framework/assets/RewardModel.h"
#include "ui/framework/assets/UIMappings.h"
#include "ui/framework/assets/VAssetManager.h"
#include "ui/framework/root/PlaceUnder.h"

namespace gorath {

void ListOfGameObjectList::Populate(const std::vector<Ref<GameObject>>& gameObjects) {
    const auto previous = std::exchange(layout, Choose(gameObjects.size()));
    for (const Ref<GameObject>& placed : std::exchange(instances, {})) {
        if (placed && layout != previous) placed->SetActive(false);
    }
    if (!layout) return;

    const std::vector<Ref<GameObject>>& slots = List[*layout];
    // With layouts of 1, 2 and 4 slots, 3 objects take the third and leave a slot empty; of 6
    // objects, the last two are not touched.
    for (std::size_t i = 0; i < std::min(slots.size(), gameObjects.size()); ++i) {
        instances.push_back(gameObjects[i]);
        gameObjects[i]->SetActive(true);
        PlaceUnder(*slots[i], *gameObjects[i]);
    }
}

void ListOfGameObjectList::PopulateRewards(
    const RewardItems& rewardItems, Action<const std::vector<Ref<MysteryBoxItem>>&> callback) {
    const auto previous = std::exchange(layout, Choose(rewardItems.size()));
    const std::size_t count = layout ? std::min(List[*layout].size(), rewardItems.size()) : 0;
    // Copied before the list is cleared or cut to size, so that whatever drops out is still found
    // and destroyed below.
    const std::vector<Ref<GameObject>> before = instances;
    if (layout != previous) instances.clear();
    instances.resize(count);

    std::vector<Ref<MysteryBoxItem>> shown;
    std::vector<Ref<GameObject>> kept;
    VAssetManager::GetAssets([&](VAssetManager& assets) {
        for (std::size_t i = 0; i < count; ++i) {
            assets.GetRewardModel(*rewardItems[i], [&, i](RewardModel* model) {
                // A reward without a model is left out of `shown` and `kept`, so an earlier copy
                // in its slot is destroyed.
                if (!model) return;
                const Ref<RewardModel> placed = PlaceModel(i, *model);
                kept.push_back(instances[i]);
                shown.push_back(placed->AsItem());
                placed->Show(UIMappings::GetRewardItemWrapper(rewardItems[i]));
            });
        }
    });
    for (const Ref<GameObject>& old : before) {
        if (std::ranges::find(kept, old) == kept.end()) Destroy(old);
    }
    SafeInvoke(callback, shown);
}

Ref<RewardModel> ListOfGameObjectList::PlaceModel(std::size_t slot, RewardModel& model) {
    const Component& original = dynamic_cast<Component&>(model);
    Ref<GameObject>& instance = instances[slot];
    // A copy is recognised by its name, which has to match its original's. An empty entry, as
    // `resize` leaves, gets a new copy.
    if (!instance || instance->name() != original.name()) {
        const GameObject& parent = *List[*layout][slot];
        instance = AddChild(parent, original.gameObject());
        ExtensionMethods::SetLayerRecursively(instance, parent.layer());
    }
    return instance->GetComponent<RewardModel>();
}

}  // namespace gorath
