#include "battle/presentation/units/model/UnitModelController.h"

#include <string>

#include "base/math/Quaternion.h"
#include "base/math/Vector3.h"
#include "base/reflect/Fields.h"
#include "battle/presentation/scenery/spells/SmokePuffFXController.h"
#include "battle/presentation/units/attachments/GenericUnitVisual.h"
#include "battle/presentation/units/effects/AbilityVFXController.h"
#include "battle/presentation/units/model/ModelInfo.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/units/UnitController.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "foundation/config/Globals.h"
#include "foundation/pools/PoolManager.h"
#include "gamedata/units/UnitData.h"

namespace gorath {
namespace {

constexpr float shortestGrowIn = 0.001f;

}  // namespace

GORATH_REGISTER(UnitModelController);

void UnitModelController::Describe(Fields<UnitModelController>& fields) {
    fields.Base<Component>();
    fields.Add("models", &UnitModelController::models);
}

std::string UnitModelController::GetModelPath(const UnitData& kind) {
    return "Units/Models" + kind.modelPath;
}

void UnitModelController::Init(UnitController& unit, float leadInDuration) {
    unitVisual = nullptr;
    unitController = &unit;
    activeModel = FindModel(unit.data());
    // Only the model that it keeps is shown: the removal hides that one alone, and a second model
    // of the same kind would stay standing on the spot after the unit had gone.
    activeModel->ToggleMeshes(true);
    activeModel->ResetScale();
    // Green for ours and orange for theirs, on the marks that the models carry for it. Both sides
    // field the same models, which are made in our green: without this, the enemy's units would
    // wear the colour that means ours, and only their facing would tell them apart.
    activeModel->SetSideColor(unit.isLocalPlayer() ? Globals::playerColorLocal
                                                   : Globals::playerColorRemote);
    if (leadInDuration > shortestGrowIn) GrowIn(leadInDuration);
    FaceMarch(unit.isLocalPlayer());

    unitVisual = activeModel->genericUnitVisual;
    if (unitVisual) unitVisual->Activate(unit);
}

Ref<ModelInfo> UnitModelController::FindModel(const UnitData& kind) {
    for (auto model = models.rbegin(); model != models.rend(); ++model) {
        if ((*model)->modelID == kind.ID) return *model;
    }
    // A kind that the hero's pack lacks costs a late load, rather than showing as another kind (or,
    // in the first life of the object, as nothing at all).
    const auto original = Resources::Load<ModelInfo>(GetModelPath(kind));
    return original ? AddModel(*original, kind.ID) : activeModel;
}

Ref<ModelInfo> UnitModelController::AddModel(const ModelInfo& original, int kindID) {
    const Ref<ModelInfo> model = Instantiate(&original, transform().get());
    model->modelID = kindID;
    model->transform()->SetLocalPosition(Vector3::zero);
    model->transform()->SetLocalRotation(Quaternion::identity);
    return models.emplace_back(model);
}

void UnitModelController::GrowIn(float seconds) {
    activeModel->transform()->SetLocalScale(Vector3::zero);
    Tween::On(activeModel->transform(), seconds).LocalScale(activeModel->startModelScale);
}

void UnitModelController::FaceMarch(bool isLocal) {
    const bool isMirrored = !isLocal && activeModel->isTempUnit;
    const bool isTurned = !isLocal && !activeModel->isTempUnit;
    const Ref<Transform> facing = transform()->parent();
    facing->SetLocalScale({isMirrored ? -1.0f : 1.0f, 1, 1});
    facing->SetLocalEulerAngles({0, isTurned ? 180.0f : 0.0f, 0});
}

void UnitModelController::OnRemove(bool hasDied) {
    activeModel->ToggleMeshes(false);
    for (const auto& effect : GetComponentsInChildren<AbilityVFXController>()) effect->Remove();
    if (!hasDied) return;
    if (const auto smoke = PoolManager::GetPoolable<SmokePuffFXController>()) {
        smoke->Init(unitController->transform()->position(), nullptr, *unitController->lane(), 0);
    }
}

void UnitModelController::LocateModelInfos() {
    models = GetComponentsInChildren<ModelInfo>();
    for (const Ref<ModelInfo>& model : models) model->ToggleMeshes(false);
}

Ref<ClipPlayer> UnitModelController::GetAnimationComponent() const {
    return activeModel->animation;
}

float UnitModelController::GetClipLength(const std::string& clipName) const {
    const ClipState* clip = GetAnimationComponent()->FindState(clipName);
    return clip ? clip->length() : 0;
}

float UnitModelController::GetModelHeight() const {
    return unitController->data().HpDotsOffsetY;
}

}  // namespace gorath
