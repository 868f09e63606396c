#pragma once

#include "base/Event.h"
#include "base/math/Vector3.h"
#include "engine/scene/Component.h"

namespace gorath {

class GorathSelectorSlotController;
class ParticleSystem;
class SpriteWidget;
class Widget;
struct GorathData;

/// One hero's dot under the carousel: its portrait, a check mark when owned (a bright one for the
/// selected hero), and a highlight that grows as its slot nears the centre.
class UIGSPageDotController : public Component {
public:
    static void Describe(Fields<UIGSPageDotController>& fields);

    void Init(const Ref<GorathSelectorSlotController>& slotController);
    void UpdateAvailabilityColor();
    void OnClick();

    Event<const GorathData&> OnClickPageDot;
    Ref<GorathSelectorSlotController> slotController;
    Ref<SpriteWidget> frameSprite;
    Ref<SpriteWidget> frameActiveSprite;
    Ref<SpriteWidget> checkmarkSprite;
    Ref<SpriteWidget> checkmarkBackgroundSprite;
    Ref<SpriteWidget> checkmarkBackgroundActiveSprite;
    Ref<SpriteWidget> gorathSprite;
    /// The glow of the centred dot: particles, a sprite, or both.
    Ref<ParticleSystem> glowParticles;
    /// Our dot template glows with a still picture rather than particles; it is lit exactly while
    /// the particles would emit.
    Ref<Widget> glowSprite;
    float pageDotScaleFactor = 0.75f;
    Vector3 dotNormalScale;
    Vector3 dotHighlightScale;

private:
    void Awake() override;
    void Update() override;
};

}  // namespace gorath
