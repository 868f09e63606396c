#pragma once

#include <vector>

#include "base/math/Curve.h"
#include "battle/presentation/scenery/render/MaterialTexturePair.h"
#include "battle/simulation/cannons/CannonLooks.h"
#include "engine/scene/Component.h"

namespace gorath {

class Animator;
class Renderer;

/// The storm that gathers over the towers while one player holds all three, and its discharge.
/// It is made for the local player's overcharge and mirrored for the other's.
class OverchargeFXController : public Component, public OverchargeLooks {
public:
    static void Describe(Fields<OverchargeFXController>& fields);

    void StartOvercharge() override;
    void CancelOvercharge() override;
    void GameEnded() override;

private:
    void Start() override;

    Task CoHide(float delay);
    Task CoFizzle();

    Ref<Animator> anim;
    std::vector<MaterialTexturePair> materialPairs;
    /// Which texture of each pair a side has.
    int localPlayerInt = 0;
    int remotePlayerInt = 1;
    /// Its "_Alpha" is left at 0; the clip that starts the effect brings it back.
    Ref<Renderer> fizzleRenderer;
    float fizzleDuration = 1;
    Curve fizzleAlphaCurve;
};

}  // namespace gorath
