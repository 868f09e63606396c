#pragma once

#include "engine/scene/Component.h"

namespace gorath {

class GorathAnimationController;

/// The burst of a mana potion.
// TODO: not built yet.
class GorathManaPotionFXController : public Component {
public:
    void Init(GorathAnimationController& /*controller*/) {}
    void Show() {}
};

}  // namespace gorath
