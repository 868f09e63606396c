#include "ui/framework/layout/ListOfGameObjectList.h"

#include <utility>

#include "engine/scene/Transform.h"
#include "engine/widgets/WidgetTools.h"
#include "foundation/ExtensionMethods.h"
#include "screens/shop/rewards/MysteryBoxItem.h"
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
    const std::vector<Ref<GameObject>> before = instances;
    if (layout != previous) instances.clear();
    instances.resize(count);

    std::vector<Ref<MysteryBoxItem>> shown;
    VAssetManager::GetAssets([&](VAssetManager& assets) {
        for (std::size_t i = 0; i < count; ++i) {
            assets.GetRewardModelResource(*rewardItems[i], [&, i](MysteryBoxItem* model) {
                if (!model) return;
                shown.push_back(PlaceModel(i, *model));
                shown.back()->Show(UIMappings::GetRewardItemWrapper(rewardItems[i]));
            });
        }
    });
    for (const Ref<GameObject>& old : before) {
        const auto isOld = [&](const Ref<MysteryBoxItem>& item) {
            return item->gameObject() == old;
        };
        if (std::ranges::none_of(shown, isOld)) Destroy(old);
    }
    SafeInvoke(callback, shown);
}

Ref<MysteryBoxItem> ListOfGameObjectList::PlaceModel(std::size_t slot,
                                                     const MysteryBoxItem& model) {
    Ref<GameObject>& instance = instances[slot];
    if (!instance || instance->name() != model.name()) {
        const GameObject& parent = *List[*layout][slot];
        instance = AddChild(parent, model.gameObject());
        ExtensionMethods::SetLayerRecursively(instance, parent.layer());
    }
    return instance->GetComponent<MysteryBoxItem>();
}

}  // namespace gorath
