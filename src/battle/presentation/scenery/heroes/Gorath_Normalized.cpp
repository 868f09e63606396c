/*
 * Builds a hero's display model in two stages. The outer object, with this component, and the
 * inner "holder" are made at once; the prefab is asked for through the asset manager and
 * instantiated under the holder when it arrives. The hero's scale and rotation sit on the holder,
 * so the model inherits them. The caller gets the component through the callback, after the
 * controller fields have been filled in.
 */
#include "battle/presentation/scenery/heroes/Gorath_Normalized.h"

#include <memory>

#include "base/Log.h"
#include "base/reflect/Fields.h"
#include "battle/presentation/scenery/heroes/GorathAnimationController.h"
#include "battle/presentation/scenery/heroes/GorathSkinController.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "foundation/ExtensionMethods.h"
#include "gamedata/heroes/GorathData.h"
#include "ui/framework/assets/VAssetManager.h"

namespace gorath {

void Gorath_Normalized::Describe(Fields<Gorath_Normalized>& fields) {
    fields.Base<Component>();
}
GORATH_REGISTER(Gorath_Normalized);

void Gorath_Normalized::CreateNormalizedGorath(const struct GorathData& gorathData,
                                               GameObject* parent,
                                               Action<Gorath_Normalized*> callback) {
    const auto object = GameObject::Create(gorathData.referenceName + "_Normalized",
                                           parent ? parent->transform().get() : nullptr);
    if (parent) object->SetLayer(parent->layer());
    const Ref<Gorath_Normalized> normalized = object->AddComponent<Gorath_Normalized>();
    // Only the address is kept, so the hero data must outlive the component.
    normalized->GorathData = &gorathData;

    const auto holder = GameObject::Create("holder", object->transform().get());
    holder->SetLayer(object->layer());
    holder->transform()->SetLocalScale(gorathData.normalizedlScale);
    holder->transform()->SetLocalEulerAngles(gorathData.normalizedRotation);

    // A hero without a model is answered with null, and stands there empty.
    VAssetManager::GetAssets([&](VAssetManager& assets) {
        assets.GetGorathPrefabAsync(gorathData, [=](GorathSkinController* prefab) {
            // If the component is gone by the time the prefab arrives, nothing is instantiated and
            // the callback is not called either.
            if (!normalized) return;
            if (!prefab) {
                if (callback) callback(normalized.get());
                return;
            }
            const Ref<GorathSkinController> model = Instantiate(prefab, holder->transform().get());
            normalized->SkinController = model;
            // The layer given to the holder does not reach the new model, so the parent's layer is
            // set on the model and everything below it.
            if (parent)
                ExtensionMethods::SetLayerRecursively(model->gameObject().get(), parent->layer());
            normalized->AnimationController = model->GetComponent<GorathAnimationController>();
            // The animation controller is optional: a model without one still reaches the
            // callback, with that field unset.
            if (normalized->AnimationController) {
                normalized->AnimationController->Init(gorathData.ID);
            }
            if (callback) callback(normalized.get());
        });
    });
}

}  // namespace gorath
