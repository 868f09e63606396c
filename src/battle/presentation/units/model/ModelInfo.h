#pragma once

#include <memory>
#include <vector>

#include "base/math/Color.h"
#include "base/math/Vector3.h"
#include "engine/scene/Component.h"
#include "ui/framework/assets/MenuModels.h"

namespace gorath {

class ClipPlayer;
class GenericUnitVisual;
class Renderer;
class Shader;
class SkinnedMeshRenderer;
class UnitImpactFlashController;

/// The root of one unit kind's model, in battle or as a preview in the menus.
class ModelInfo : public Component, public UnitModel {
public:
    static void Describe(Fields<ModelInfo>& fields);

    /// Both end whatever growing or shrinking is going on.
    void ResetScale();
    void ResetScaleWithEasing();
    void ToggleMeshes(bool on);
    void SetSideColor(Color color);
    Ref<UnitImpactFlashController> GetFlashController() const { return flashController; }
    /// The height of the model's middle.
    float GetHeight() const;
    /// The first marked bone, or the model's root when it has none.
    Ref<Transform> GetBoneAnchor() const;
    void HideHydraHeads();
    /// Gives the mesh a material of its own with the menus' blue rim.
    void InitForUI(std::shared_ptr<Shader> uiShader);

    int ShownUnitID() const override { return modelID; }
    Ref<ModelInfo> AsModelInfo() override { return this; }

    /// The unit kind that it shows.
    int modelID = 0;
    /// A stand-in that is mirrored instead of turned, and plays on while hidden.
    bool isTempUnit = false;
    float menuScaleFactor = 1;
    /// "captureidle" follows "capture".
    bool hasIdleCapturePose = false;
    bool playIdleOnAwake = false;
    Ref<GenericUnitVisual> genericUnitVisual;

    Ref<ClipPlayer> animation;
    Ref<SkinnedMeshRenderer> mesh;
    Vector3 startModelScale = Vector3::one;
    bool isCollosus = false;

private:
    void Awake() override;

    std::vector<Ref<Renderer>> allMeshes;
    Ref<UnitImpactFlashController> flashController;
};

}  // namespace gorath
