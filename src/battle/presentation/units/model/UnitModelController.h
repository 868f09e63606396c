#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace gorath {

class ClipPlayer;
class GenericUnitVisual;
class ModelInfo;
class UnitController;
struct UnitData;

/// Holds the models of every kind that a unit object can stand for, and shows one.
class UnitModelController : public Component {
public:
    static void Describe(Fields<UnitModelController>& fields);

    /// The resource path of a kind's model.
    static std::string GetModelPath(const UnitData& kind);

    /// Shows the unit's model, facing and coloured for its owner. It grows in over
    /// `leadInDuration`.
    void Init(UnitController& unit, float leadInDuration);
    void OnRemove(bool hasDied);
    /// Lists the models below and hides them all.
    void LocateModelInfos();
    /// Puts a copy of `original` under the holder, to stand for that kind.
    Ref<ModelInfo> AddModel(const ModelInfo& original, int kindID);

    Ref<ClipPlayer> GetAnimationComponent() const;
    /// The length in seconds of a clip of the model shown; 0 when it has no such clip.
    float GetClipLength(const std::string& clipName) const;
    float GetModelHeight() const;

    Ref<UnitController> unitController;
    std::vector<Ref<ModelInfo>> models;
    /// Stays set after the unit's removal.
    Ref<ModelInfo> activeModel;
    Ref<GenericUnitVisual> unitVisual;

private:
    Ref<ModelInfo> FindModel(const UnitData& kind);
    void GrowIn(float seconds);
    void FaceMarch(bool isLocal);
};

}  // namespace gorath
