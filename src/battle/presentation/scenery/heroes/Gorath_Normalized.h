#pragma once

#include "base/Action.h"
#include "engine/scene/Component.h"

namespace gorath {

class GorathAnimationController;
class GorathSkinController;
struct GorathData;

/// A hero's model for the menus, in a holder that gives it the hero's own scale and turn.
class Gorath_Normalized : public Component {
public:
    static void Describe(Fields<Gorath_Normalized>& fields);

    /// Builds the model under `parent` and hands the new holder to `callback` once the model is in.
    /// A hero without a model is logged, and the holder comes without controllers, so that the
    /// caller can carry on.
    static void CreateNormalizedGorath(const struct GorathData& gorathData, GameObject* parent,
                                       Action<Gorath_Normalized*> callback);

    /// Both unset when the model could not be found.
    Ref<GorathSkinController> SkinController;
    Ref<GorathAnimationController> AnimationController;
    const struct GorathData* GorathData = nullptr;
};

}  // namespace gorath
