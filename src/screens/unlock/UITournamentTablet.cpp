/*
 * Plays the reveal of one stone tablet: a pause, the turn of the stone, its words, and a dimming
 * that RevealAgain undoes. The tweens run on their own while the task waits for fixed times, so
 * the order of the steps rests on the duration constants and not on a tween reporting its end.
 */
#include "screens/unlock/UITournamentTablet.h"

#include "base/reflect/Fields.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteWidget.h"
#include "foundation/sound/GorathAudioManager.h"

namespace gorath {

void UITournamentTablet::Describe(Fields<UITournamentTablet>& fields) {
    fields.Base<Component>();
    fields.Add("tabletModel", &UITournamentTablet::tabletModel);
    fields.Add("fadeLayer", &UITournamentTablet::fadeLayer);
    fields.Add("fadeGradient", &UITournamentTablet::fadeGradient);
    fields.Add("lbl", &UITournamentTablet::lbl);
    fields.Add("anim", &UITournamentTablet::anim);
    fields.Add("offWhite", &UITournamentTablet::offWhite);
}
GORATH_REGISTER(UITournamentTablet);

void UITournamentTablet::Awake() {
    if (tabletModel) {
        // Replaces whatever the template put in anim, even with null when the model has no
        // animator.
        anim = tabletModel->GetComponentInChildren<Animator>(true);
        tabletModel->transform()->SetLocalRotation(Quaternion::identity);
        tabletModel->SetActive(false);
    }
    if (lbl) lbl->color = offWhite.WithAlpha(0);
}

void UITournamentTablet::Show(bool isLastReveal) {
    StartTask(TweenShow(isLastReveal));
}

// Counted from the call, the stone starts to turn at 0.4 s, the words appear at 0.85 s, and
// dimming starts at 2.4 s.
Task UITournamentTablet::TweenShow(bool isLastReveal) {
    co_await Seconds(FADE_DURATION);

    // The half turn brings the engraved face round to the front.
    tabletModel->SetActive(true);
    Tween::On(tabletModel->transform(), ROTATION_DURATION)
        .LocalEulerAngles({0, 180, 0})
        .Eased(Ease::BackOut);
    if (anim) anim->SetTrigger("play");
    GorathAudioManager::GetMainMenuAudio().tournamentUnlockTablet.Play();
    co_await Seconds(ROTATION_DURATION);

    // Starts the words at double size, so that they shrink onto the plaque within 0.2 s.
    lbl->transform()->SetLocalScale(lbl->transform()->localScale() * 2);
    Tween::On(lbl->transform(), FADE_DURATION / 2).LocalScale(Vector3::one).Eased(Ease::BackOut);
    Tween::On(lbl, FADE_DURATION / 2).Tint(offWhite.WithAlpha(1)).Eased(Ease::ExpoOut);
    Tween::On(fadeGradient, FADE_DURATION / 2).Tint(offWhite);
    co_await Seconds(TIME_UNTIL_FADE);

    if (isLastReveal) co_return;
    Tween::On(fadeLayer, FADE_DURATION).Tint(Color::white.WithAlpha(0.75f));
    // Alpha is set back to 1 after the multiplication, so the words darken but do not turn
    // transparent.
    Tween::On(lbl, FADE_DURATION * 2).Tint((offWhite * 0.3f).WithAlpha(1)).Eased(Ease::ExpoOut);
}

void UITournamentTablet::RevealAgain() {
    Tween::On(fadeLayer, FADE_DURATION).Tint(Color::clear);
    Tween::On(lbl, FADE_DURATION).Tint(offWhite).Eased(Ease::ExpoOut);
}

}  // namespace gorath
