#pragma once

#include <memory>

#include "base/Action.h"
#include "base/math/Vector3.h"
#include "engine/scene/Component.h"

namespace gorath {

class GSModelController;
struct GorathData;
struct GorathSkinData;

/// One place in the hero carousel: a hero on its platform.
class GorathSelectorSlotController : public Component {
public:
    static void Describe(Fields<GorathSelectorSlotController>& fields);

    /// Starts the hero's model and asks for `startingSkinData` on it.
    void Init(const GorathData& hero, std::shared_ptr<GorathSkinData> startingSkinData,
              Action<> onCelebrate);
    /// Sinks and pushes back the platform the farther the slot stands from the centre.
    void ManualUpdate();
    /// Puts the model back to the skin it started with.
    void ResetSkin();
    /// The skin asked for last on the model in this visit.
    std::shared_ptr<GorathSkinData> shownSkin() const;

    Ref<Transform> platformTransform;
    Vector3 platformOffset;
    float platformTweenTime = 0;

    Ref<GSModelController> modelController;
    const GorathData* gorathData = nullptr;
    /// The player's chosen skin of an owned hero, else the hero's first.
    std::shared_ptr<GorathSkinData> startingSkin;
    Action<> OnCelebrate;
};

}  // namespace gorath
