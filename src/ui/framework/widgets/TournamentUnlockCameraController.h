#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace gorath {

class FadeDownAlpha;

/// Fades away, once each, the models that a flying camera is about to run into.
class TournamentUnlockCameraController : public Component {
public:
    static void Describe(Fields<TournamentUnlockCameraController>& fields);

    float raycastDistance = 0;

private:
    void Update() override;

    std::vector<Ref<FadeDownAlpha>> faders;
};

}  // namespace gorath
