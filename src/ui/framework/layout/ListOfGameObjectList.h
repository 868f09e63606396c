#pragma once

#include <vector>

#include "base/Action.h"
#include "engine/scene/Component.h"
#include "service/rewards/RewardItem.h"
#include "ui/framework/layout/LayoutList.h"

namespace gorath {

class MysteryBoxItem;
class RewardModel;

/// A layout list whose slots are parents for other objects.
class ListOfGameObjectList : public LayoutList<Ref<GameObject>> {
public:
    /// A layout's slots. What is placed in them is kept once for the list, in `instances`, since
    /// only the layout in use holds anything.
    using GaemObjecttList = Layout;

    /// Places and activates the caller's objects. Those left in another layout are deactivated.
    void Populate(const std::vector<Ref<GameObject>>& gameObjects);

    template <class T>
    void Populate(const std::vector<Ref<T>>& components) {
        std::vector<Ref<GameObject>> objects;
        for (const Ref<T>& component : components) objects.push_back(component->gameObject());
        Populate(objects);
    }

    /// Shows a model for each reward, keeping one that is already in its slot. The models belong to
    /// the list; `callback` gets them before this returns.
    void PopulateRewards(const RewardItems& rewardItems,
                         Action<const std::vector<Ref<MysteryBoxItem>>&> callback = {});

private:
    /// Puts a copy of `model` in a slot of the present layout, unless one is there.
    Ref<RewardModel> PlaceModel(std::size_t slot, RewardModel& model);

    /// The layout in use, and what is in its slots.
    std::optional<std::size_t> layout;
    std::vector<Ref<GameObject>> instances;
};

}  // namespace gorath
