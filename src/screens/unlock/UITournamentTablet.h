#pragma once

#include "base/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Task.h"

namespace gorath {

class Animator;
class Label;
class SpriteWidget;

/// One tablet of the tournament's unlock: a stone that turns to face the player, with its words on
/// a plaque. Every tablet but the last dims again once it has been read.
class UITournamentTablet : public Component {
public:
    static void Describe(Fields<UITournamentTablet>& fields);

    // Seconds of the reveal.
    static constexpr float FADE_DURATION = 0.4f;
    static constexpr float ROTATION_DURATION = 0.45f;
    static constexpr float TIME_UNTIL_FADE = 1.55f;

    void Show(bool isLastReveal);
    Task TweenShow(bool isLastReveal);
    /// Lights the tablet up again after it has dimmed.
    void RevealAgain();

    Ref<GameObject> tabletModel;
    /// Dims the tablet; clear while it is lit.
    Ref<SpriteWidget> fadeLayer;
    Ref<SpriteWidget> fadeGradient;
    Ref<Label> lbl;
    Ref<Animator> anim;
    Color offWhite = Color::FromBytes(255, 250, 221);

private:
    void Awake() override;
};

}  // namespace gorath
