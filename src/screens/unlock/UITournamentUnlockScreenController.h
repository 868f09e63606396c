#pragma once

#include <vector>

#include "base/math/Color.h"
#include "engine/scene/Task.h"
#include "ui/framework/root/UIScreen.h"

namespace gorath {

class Animator;
class Label;
class Panel;
class SpriteWidget;
class Transform;
class UITournamentTablet;

/// The tournament that the finished tutorial opens: a flight over the sky islands to the arena,
/// then its tablets one after another, and a tap that fades into the main menu.
class UITournamentUnlockScreenController : public UIScreen {
public:
    static void Describe(Fields<UITournamentUnlockScreenController>& fields);

    /// From the tap until the main menu is pushed.
    static constexpr float CONTINUE_DELAY = 2.1f;

    void Init() override;

    /// The end of the fly-by, which the template's clip calls.
    void OnCameraMoveDone();
    void ContinueClicked(GameObject* btn);
    Task ShowTablets();
    Task WaitAndContinue(float delay);
    /// Starts the fade layer at `from`, and eases it to `to`.
    void Fade(float from, float to, float duration);
    void ToggleFade(bool toggle);
    void FadeIn();

    /// Revealed in this order.
    std::vector<Ref<UITournamentTablet>> tablets;
    Ref<Transform> tabletsParent;
    /// Darkens the scenery behind the tablets, and at the end everything.
    Ref<SpriteWidget> fadeLayer;
    Ref<Animator> lblAnim;
    Ref<Label> continueLabel;
    float delayBetweenTablets = 1.5f;
    /// Takes the taps until the reveal is over.
    Ref<GameObject> blockLayer;
    Ref<Panel> titlePanel;
    Color offWhite = Color::FromBytes(255, 250, 221);
    /// What a tap lands on to continue.
    Ref<GameObject> continueButton;
};

}  // namespace gorath
