#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace gorath {

class IslandAnimationController;

/// One player's island.
// TODO: not built yet.
class IslandController : public Component {
public:
    static void Describe(Fields<IslandController>& fields);

    Ref<IslandAnimationController> animationController;
    std::vector<Ref<Transform>> towerPivots;
};

}  // namespace gorath
