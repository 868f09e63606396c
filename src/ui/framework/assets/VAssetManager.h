#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "base/Action.h"
#include "base/Ref.h"
#include "engine/scene/TemplatePin.h"
#include "gamedata/IconTypes.h"

namespace gorath {

class GameObject;
class GorathSkinController;
class ModelInfo;
class MysteryBoxItem;
class RewardModel;
class SkillIcons;
class UIAbstractOrbIconController;
class UIOrbIconController;
class UiMappingsUpgradeIcons;
struct GorathData;
struct RewardItem;
struct UnitData;

/// Fetches icons and models for the menus, a batch at a time:
///
///     VAssetManager::GetAssets([&](VAssetManager& assets) {
///         assets.GetSpellIconsAsync([&](UIOrbIconController* icons) { ... });
///     });
///
/// The callbacks run in order after `start` has returned, and may add requests. They get templates,
/// or copies that go with the batch, and must copy what they keep. A request for something that
/// does not exist is answered with null, so that whoever waits for it goes on; it is logged as an
/// error the first time.
class VAssetManager {
public:
    using IconTypes = gorath::IconTypes;

    struct IconFilter {
        std::string GetIdentifier() const;

        /// Null stands for an empty record, whose id is 0.
        std::shared_ptr<const GorathData> gorathData;
        IconTypes iconType = IconTypes::Spells;
    };

    /// Runs a whole batch, and then `finish`, before it returns.
    static void GetAssets(const Action<VAssetManager&>& start, const Action<>& finish = {});

    VAssetManager(const VAssetManager&) = delete;
    VAssetManager& operator=(const VAssetManager&) = delete;

    void GetSpellIconsAsync(Action<UIOrbIconController*> callback);
    void GetAncientIconsAsync(Action<UIOrbIconController*> callback);
    void GetSkillIconsAsync(Action<SkillIcons*> callback);
    void GetUpgradeIconsAsync(Action<UiMappingsUpgradeIcons*> callback);
    void GetGorathIconAsync(const GorathData& hero, Action<UIOrbIconController*> callback);
    void GetGorathUnitsIconsAsync(const GorathData& hero, Action<UIOrbIconController*> callback);
    void GetFilteredIcon(const IconFilter& filter, Action<UIAbstractOrbIconController*> callback);

    void GetGorathPrefabAsync(const GorathData& hero, Action<GorathSkinController*> callback);
    /// Delivers an inactive copy, the same for each request of the batch.
    void GetGorath3dUnitsAsync(const GorathData& hero, const UnitData& unit,
                               Action<ModelInfo*> callback);
    void GetRewardModelResource(const RewardItem& rewardItem, Action<MysteryBoxItem*> callback);
    /// The same template, as the framework's layout lists place it.
    void GetRewardModel(const RewardItem& rewardItem, Action<RewardModel*> callback);

private:
    VAssetManager() = default;
    ~VAssetManager();

    /// Queues the delivery of the `T` on the object that `find` gives.
    template <class T>
    void Request(std::string what, std::function<TemplatePin<GameObject>()> find,
                 Action<T*> callback);
    Ref<GameObject> ParkUnitModel(const std::string& hero, int unitID);

    std::deque<Action<>> queue;
    /// By the hero's reference name and the unit's id: the name is what finds the pack, so two
    /// records of one hero share their copies rather than each making its own.
    std::map<std::pair<std::string, int>, Ref<GameObject>> units3D;
};

}  // namespace gorath
