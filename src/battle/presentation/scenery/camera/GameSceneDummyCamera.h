#pragma once

#include "engine/scene/Component.h"

namespace gorath {

/// A placeholder camera that outlives its scene and takes no input. There is never more than one.
class GameSceneDummyCamera : public Component {
public:
    static Ref<GameSceneDummyCamera> Instance();

private:
    void Awake() override;
    void Start() override;
};

}  // namespace gorath
