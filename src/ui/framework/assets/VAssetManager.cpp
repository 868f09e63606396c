/*
 * Fetches icons and models through a queue of closures that `GetAssets` runs to the end before it
 * returns. The getters pair a way to find an object with a callback and pass both to `Request`,
 * whose closure finds the object, takes the component from it and delivers that or null. Unit
 * models are copied rather than delivered as templates: `ParkUnitModel` keeps the copies in
 * `units3D`, and the batch destroys them when it ends. The parking object and the record of
 * missing assets live in the `World` and are shared by all batches.
 */
#include "ui/framework/assets/VAssetManager.h"

#include <set>

#include "base/Log.h"
#include "base/reflect/Fields.h"
#include "engine/scene/World.h"
#include "engine/widgets/WidgetTools.h"
#include "foundation/SafeInvoke.h"
#include "foundation/singletons/DummyBehaviour.h"
#include "gamedata/heroes/GorathData.h"
#include "gamedata/units/UnitData.h"
#include "service/rewards/RewardItem.h"
#include "ui/framework/assets/AssetsDB.h"
#include "ui/framework/assets/MenuModels.h"
#include "ui/framework/assets/Resource.h"
#include "ui/framework/assets/SkillIcons.h"
#include "ui/framework/assets/UIMappings.h"
#include "ui/framework/assets/UIOrbIconController.h"
#include "ui/framework/assets/UiMappingsUpgradeIcons.h"

namespace gorath {

namespace {

/// The object that holds the parked unit-model copies of every batch, found by its component.
struct Runner {
    Ref<DummyBehaviour> CouroutineRunner;
};

/// What has been found missing, so that each is logged once.
struct MissingAssets {
    // Holds the descriptions given to `Request`, such as "the spell icons"; requests with the same
    // wording share one warning.
    std::set<std::string> logged;
};

// Made on first use and kept across scene loads, so that copies parked below it are not lost with
// a scene.
GameObject& parkingPlace() {
    Ref<DummyBehaviour>& runner = World::Get<Runner>().CouroutineRunner;
    if (!runner) {
        const Ref<GameObject> place = GameObject::Create("VAssetManager");
        place->KeepAcrossLoads();
        runner = place->AddComponent<DummyBehaviour>();
    }
    return *runner->gameObject();
}

// The asset's name is the hero's name with the suffix added, so "X" and "_Icons" ask for "X_Icons"
// in the pack of "X".
TemplatePin<GameObject> FromPack(const std::string& hero, const char* suffix) {
    return AssetsDB::Find()->GetAsset(AssetsDB::PackOf(hero), hero + suffix);
}

}  // namespace

std::string VAssetManager::IconFilter::GetIdentifier() const {
    return std::to_string(gorathData ? gorathData->ID : 0) + std::string(EnumName(iconType));
}

void VAssetManager::GetAssets(const Action<VAssetManager&>& start, const Action<>& finish) {
    parkingPlace();
    {
        // The inner block ends the batch, and with it the parked copies, before `finish` runs.
        VAssetManager batch;
        start(batch);
        // A request is removed only after it has run, so its closure stays alive during the call.
        // Callbacks may append to the queue meanwhile: adding at the end of a deque leaves
        // references to its elements valid, and the loop picks up the new requests.
        for (; !batch.queue.empty(); batch.queue.pop_front()) batch.queue.front()();
    }
    SafeInvoke(finish);
}

VAssetManager::~VAssetManager() {
    for (const auto& [key, copy] : units3D) Destroy(copy);
}

// Templates are cached and a batch runs at once, so it needs no cache of icon sources.
template <class T>
void VAssetManager::Request(std::string what, std::function<TemplatePin<GameObject>()> find,
                            Action<T*> callback) {
    // Captures by copy, because the closure runs after `Request` has returned and its parameters
    // are gone.
    queue.emplace_back([=] {
        // Pinned while the callback runs, which copies what it keeps.
        const TemplatePin<GameObject> object = find();
        const Ref<T> found = object ? object->GetComponent<T>() : nullptr;
        // `insert` reports true only for a new entry, and it is reached only when nothing was
        // found.
        if (!found && World::Get<MissingAssets>().logged.insert(what).second)
            Log::Warning("The menus cannot find " + what);
        SafeInvoke(callback, found.get());
    });
}

void VAssetManager::GetSpellIconsAsync(Action<UIOrbIconController*> callback) {
    const auto find = [] {
        return Resource::LoadPrefabForType<UIOrbIconController>(
            Resource::SpellOrbControllerSubFolder);
    };
    Request("the spell icons", find, callback);
}

void VAssetManager::GetAncientIconsAsync(Action<UIOrbIconController*> callback) {
    const auto find = [] {
        return Resource::LoadPrefabForType<UIOrbIconController>(
            Resource::AncientOrbControllerSubFolder);
    };
    Request("the ancient icons", find, callback);
}

void VAssetManager::GetSkillIconsAsync(Action<SkillIcons*> callback) {
    // Without a name the class's own is used, which gives
    // "Vexlo/Prefabs/BuildingBlocks/SkillIcons".
    const auto find = [] { return Resource::LoadPrefabForType<SkillIcons>(); };
    Request("the skill icons", find, callback);
}

void VAssetManager::GetUpgradeIconsAsync(Action<UiMappingsUpgradeIcons*> callback) {
    const auto find = [] {
        // Loaded by its full path, since `UiMappingsUpgradeIcons` has no row in the table of
        // folders and `LoadPrefabForType` would raise an exception for it.
        return Resources::Load<GameObject>("Vexlo/Prefabs/BuildingBlocks/Misc/UpgradeIcons");
    };
    Request("the upgrade icons", find, callback);
}

void VAssetManager::GetGorathIconAsync(const GorathData& hero,
                                       Action<UIOrbIconController*> callback) {
    // Copies the name, so that `hero` need not outlive the request.
    const auto find = [name = hero.referenceName] { return FromPack(name, "_Icons"); };
    Request("the icons of " + hero.referenceName, find, callback);
}

void VAssetManager::GetGorathUnitsIconsAsync(const GorathData& hero,
                                             Action<UIOrbIconController*> callback) {
    // Units and hero icons come from the same controller in the hero's pack.
    GetGorathIconAsync(hero, std::move(callback));
}

void VAssetManager::GetFilteredIcon(const IconFilter& filter,
                                    Action<UIAbstractOrbIconController*> callback) {
    // An empty record replaces null, so the cases below can dereference `hero`.
    const auto hero = filter.gorathData ? filter.gorathData : std::make_shared<const GorathData>();
    // Takes the base pointer, so this one closure fits the getters of all three icon classes.
    const auto deliver = [callback](UIAbstractOrbIconController* icons) {
        SafeInvoke(callback, icons);
    };
    switch (filter.iconType) {
        case IconTypes::Spells: return GetSpellIconsAsync(deliver);
        case IconTypes::Skills: return GetSkillIconsAsync(deliver);
        case IconTypes::Units: return GetGorathUnitsIconsAsync(*hero, deliver);
        case IconTypes::GorathIcons: return GetGorathIconAsync(*hero, deliver);
        case IconTypes::Ancients: return GetAncientIconsAsync(deliver);
        case IconTypes::Upgrades:
            return GetUpgradeIconsAsync([deliver, hero](UiMappingsUpgradeIcons* icons) {
                // Set at delivery rather than at the request, so two upgrade requests for
                // different heroes in one batch each see their own column during their callback.
                // The component belongs to the template, so a later request changes the selection
                // again.
                if (icons) icons->Selectedgorath = hero;
                deliver(icons);
            });
    }
}

void VAssetManager::GetGorathPrefabAsync(const GorathData& hero,
                                         Action<GorathSkinController*> callback) {
    const auto find = [name = hero.referenceName] { return FromPack(name, "_prefab"); };
    // `HeroModel` is spelled out because it cannot be deduced from a lambda.
    Request<HeroModel>("the model of " + hero.referenceName, find,
                       [callback = std::move(callback)](HeroModel* model) {
                           SafeInvoke(callback, model ? model->AsSkin().get() : nullptr);
                       });
}

void VAssetManager::GetGorath3dUnitsAsync(const GorathData& hero, const UnitData& unit,
                                          Action<ModelInfo*> callback) {
    // Capturing `this` works because the queue is a member of the batch and is run while the batch
    // exists.
    const auto find = [this, name = hero.referenceName, id = unit.ID] {
        // A copy of the batch's own, which no scene load frees under it.
        return TemplatePin<GameObject>(ParkUnitModel(name, id), nullptr);
    };
    Request<UnitModel>("the model of " + unit.referenceName + " for " + hero.referenceName, find,
                       [callback = std::move(callback)](UnitModel* model) {
                           SafeInvoke(callback, model ? model->AsModelInfo().get() : nullptr);
                       });
}

void VAssetManager::GetRewardModelResource(const RewardItem& rewardItem,
                                           Action<MysteryBoxItem*> callback) {
    GetRewardModel(rewardItem, [callback = std::move(callback)](RewardModel* model) {
        SafeInvoke(callback, model ? model->AsItem().get() : nullptr);
    });
}

void VAssetManager::GetRewardModel(const RewardItem& rewardItem, Action<RewardModel*> callback) {
    const auto find = [name = UIMappings::RewardModelPath(rewardItem)] {
        // A reward without a model skips the loading and is answered with null like any missing
        // asset.
        return name.empty() ? nullptr : Resource::LoadRewardModel(name);
    };
    // The description names the reward's class, so rewards of one class share a single warning
    // even if their models differ.
    Request("the model of a " + TypeName(typeid(rewardItem)), find, callback);
}

Ref<GameObject> VAssetManager::ParkUnitModel(const std::string& hero, int unitID) {
    // Adds an empty entry for a new key. If the search fails the entry stays empty, and the next
    // request for that key searches again.
    Ref<GameObject>& parked = units3D[{hero, unitID}];
    if (parked) return parked;
    const auto units = FromPack(hero, "_units");
    if (!units) return nullptr;

    // Only the models that are switched on in the pack: one switched off there is not offered.
    for (const Ref<UnitModel>& model : units->GetComponentsInChildren<UnitModel>()) {
        if (model->ShownUnitID() != unitID) continue;
        // `UnitModel` is an interface, so the cast crosses over to the component that implements
        // it; it throws if the object is not a `Component`.
        parked = AddChild(parkingPlace(), dynamic_cast<const Component&>(*model).gameObject());
        parked->SetActive(false);
        break;
    }
    return parked;
}

}  // namespace gorath
