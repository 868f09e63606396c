#include "battle/presentation/units/model/ModelInfo.h"

#include <memory>
#include <utility>

#include "base/reflect/Fields.h"
#include "battle/presentation/units/attachments/GenericUnitVisual.h"
#include "battle/presentation/units/model/BoneLocatorScript.h"
#include "battle/presentation/units/model/UnitImpactFlashController.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace gorath {
namespace {

constexpr int colossusID = 23;
constexpr int hydraID = 27;
/// Not quite zero, which would leave the bone without a rotation.
constexpr float hiddenHeadScale = 0.0001f;

}  // namespace

GORATH_REGISTER(ModelInfo);

void ModelInfo::Describe(Fields<ModelInfo>& fields) {
    fields.Base<Component>();
    fields.Add("modelID", &ModelInfo::modelID);
    fields.Add("isTempUnit", &ModelInfo::isTempUnit);
    fields.Add("menuScaleFactor", &ModelInfo::menuScaleFactor);
    fields.Add("hasIdleCapturePose", &ModelInfo::hasIdleCapturePose);
    fields.Add("playIdleOnAwake", &ModelInfo::playIdleOnAwake);
    fields.Add("genericUnitVisual", &ModelInfo::genericUnitVisual);
}

void ModelInfo::Awake() {
    animation = GetComponentInChildren<ClipPlayer>();
    mesh = GetComponentInChildren<SkinnedMeshRenderer>();
    flashController = GetComponentInChildren<UnitImpactFlashController>();
    allMeshes = GetComponentsInChildren<Renderer>(true);
    startModelScale = transform()->localScale();
    isCollosus = modelID == colossusID;

    // A unit stands on a soft blot of its own, which costs far less than a cast shadow. Casting is
    // the only switch there is: the renderer neither receives shadows nor takes probe lighting.
    for (const Ref<MeshRenderer>& each : GetComponentsInChildren<MeshRenderer>(true)) {
        each->castShadows = false;
    }
    if (!animation) return;
    if (playIdleOnAwake) animation->Play("idle");
    // Posed once, so that a model that is not yet seen does not stand in its rest pose.
    animation->Sample();
    animation->cullWhenUnseen = true;
}

void ModelInfo::ResetScale() {
    Tween::KillAll(transform().get());
    transform()->SetLocalScale(startModelScale);
}

void ModelInfo::ResetScaleWithEasing() {
    Tween::KillAll(transform().get());
    Tween::On(transform(), 0.2f).LocalScale(startModelScale).Eased(Ease::ExpoOut);
}

void ModelInfo::ToggleMeshes(bool on) {
    for (const Ref<Renderer>& renderer : allMeshes) renderer->SetEnabled(on);
    if (isTempUnit || !animation) return;
    if (!on) animation->Stop();
    // Nearly all models of a battle are hidden, and should cost nothing.
    animation->SetEnabled(on);
}

void ModelInfo::SetSideColor(Color color) {
    if (mesh) mesh->material()->SetColor("_SideColor", color);
}

float ModelInfo::GetHeight() const {
    if (!mesh) return isTempUnit ? 1 : 0;
    return mesh->bounds().extents.y;
}

Ref<Transform> ModelInfo::GetBoneAnchor() const {
    const Ref<BoneLocatorScript> marker = GetComponentInChildren<BoneLocatorScript>();
    return marker ? marker->transform() : transform();
}

void ModelInfo::HideHydraHeads() {
    if (modelID != hydraID) return;
    for (const Ref<BoneLocatorScript>& neck : GetComponentsInChildren<BoneLocatorScript>()) {
        neck->transform()->SetLocalScale(Vector3::one * hiddenHeadScale);
    }
}

void ModelInfo::InitForUI(std::shared_ptr<Shader> uiShader) {
    // A preview may be dressed before it is first active.
    if (!mesh) mesh = GetComponentInChildren<SkinnedMeshRenderer>();
    const std::shared_ptr<Material> material = mesh->sharedMaterial()->Clone();
    material->SetShader(std::move(uiShader));
    material->SetColor("_fresnelColor", {0, 0.5f, 1, 1});
    material->SetFloat("_gradientSize", 5.47f);
    material->SetFloat("_intensity", 0.045f);
    mesh->SetMaterial(material);
}

}  // namespace gorath
