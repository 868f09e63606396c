#pragma once

#include "base/math/Curve.h"
#include "base/math/Vector2.h"
#include "engine/scene/Component.h"

namespace gorath {

class Graphic;
class Image;

/// Smoke, embers and crackles for a socket that recharges. Each graphic needs a material of its
/// own.
class OrbSocketAnimationController : public Component {
public:
    static void Describe(Fields<OrbSocketAnimationController>& fields);

    void OrbWasCast(float cooldownTime);

private:
    void Awake() override;
    void Start() override;

    void FadeIn(Graphic& smoke, float alpha, float seconds) const;
    Task Crackle();
    void Flash(Image& crackle) const;

    Ref<Graphic> embers;
    Ref<Graphic> risingBlueSmoke;
    Ref<Graphic> twirlingSmokeBack;
    Ref<Graphic> twirlingSmokeFront;
    Ref<Image> crackle1;
    Ref<Image> crackle2;
    float animDuration = 5;
    Curve alphaCurve = Curve::Linear(0, 0, 1, 1);
    Curve flashCurve = Curve::Linear(0, 0, 1, 1);

    Vector2 twirlingEndPosition;
    /// Until the first cast the socket is kept invisible.
    bool firstRun = true;
};

}  // namespace gorath
