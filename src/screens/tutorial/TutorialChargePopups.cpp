/*
 * Runs popups in which something flies to a menu icon and which then close by themselves. `Show`
 * opens the box, lets the subclass prepare and starts a movement and a scale tween together; the
 * first ends in `Land`, the second in `Shrunk`, which also hides the popup. The connections on
 * `onFinished` double as the record of what is still due: each handler drops its own when it runs,
 * and a press of back runs just the handlers that are left.
 */
#include "screens/tutorial/TutorialChargePopups.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "app/GameManager.h"
#include "base/reflect/Fields.h"
#include "engine/render/ParticleSystem.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/WidgetTweens.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/sound/GorathAudioManager.h"
#include "service/LocalPlayerManager.h"
#include "ui/framework/assets/UiMappingsUpgradeIcons.h"
#include "ui/framework/assets/VAssetManager.h"

namespace gorath {

void TutorialChargePopup::Describe(Fields<TutorialChargePopup>& fields) {
    fields.Base<OkPopup>();
    fields.Add("_backBackground", &TutorialChargePopup::_backBackground);
    fields.Add("_chargeEffect", &TutorialChargePopup::_chargeEffect);
    fields.Add("_modelTweenScale", &TutorialChargePopup::_modelTweenScale);
    fields.Add("_tweenTransform", &TutorialChargePopup::_tweenTransform);
}
GORATH_REGISTER(TutorialChargePopup);

void TutorialConsumableChargesPopup::Describe(Fields<TutorialConsumableChargesPopup>& fields) {
    fields.Base<TutorialChargePopup>();
    fields.Add("_popupContainer", &TutorialConsumableChargesPopup::_popupContainer);
    fields.Add("_chargeModel", &TutorialConsumableChargesPopup::_chargeModel);
}
GORATH_REGISTER(TutorialConsumableChargesPopup);

void TutorialPowerChargesPopup::Describe(Fields<TutorialPowerChargesPopup>& fields) {
    fields.Base<TutorialConsumableChargesPopup>();
}
GORATH_REGISTER(TutorialPowerChargesPopup);

void TutorialManaChargesPopup::Describe(Fields<TutorialManaChargesPopup>& fields) {
    fields.Base<TutorialConsumableChargesPopup>();
}
GORATH_REGISTER(TutorialManaChargesPopup);

void TutorialProfilePopup::Describe(Fields<TutorialProfilePopup>& fields) {
    fields.Base<TutorialChargePopup>();
    fields.Add("_ui2DSprites", &TutorialProfilePopup::_ui2DSprites);
}
GORATH_REGISTER(TutorialProfilePopup);

void TutorialChargePopup::Init() {
    OkPopup::Init();
    // Remembered before any fade, because fading overwrites this same alpha and `Show` needs the
    // first value back.
    if (_backBackground) backAlpha = _backBackground->color.a;
}

void TutorialChargePopup::Show(const std::string& title, const std::string& message,
                               const std::string& closeBtnMessage, GameObject* iconGameObject,
                               PopupAction hideAction, bool /*scaleIn*/,
                               ModalState /*modalState*/) {
    OkPopup::Show(title, message, closeBtnMessage, std::move(hideAction), false,
                  ModalState::ModalBlock);
    // An earlier showing may have left the background switched off or faded out.
    if (_backBackground) {
        _backBackground->gameObject()->SetActive(true);
        _backBackground->color.a = backAlpha;
    }
    Prepare(iconGameObject);
    // Without an icon the tween keeps the destination it already has.
    if (iconGameObject) _tweenTransform->to = iconGameObject->transform();

    // A popup reused for the next unlock starts its flight afresh.
    _modelTweenScale->onFinished.DisconnectAll(this);
    _tweenTransform->onFinished.DisconnectAll(this);
    // Connected only after the old connections are dropped, so that a showing which never reached
    // its end does not make the handlers run twice.
    _modelTweenScale->onFinished.Connect(this, &TutorialChargePopup::Shrunk);
    _tweenTransform->onFinished.Connect(this, &TutorialChargePopup::Land);

    GorathAudioManager::GetMainMenuAudio().OnTornadoChargeUnlock.Play();
    if (_chargeEffect) _chargeEffect->Play();
    for (WidgetTween* tween : {static_cast<WidgetTween*>(_modelTweenScale.get()),
                               static_cast<WidgetTween*>(_tweenTransform.get())}) {
        tween->ResetToBeginning();
        // Applies the start pose right away, so that the model does not appear where the last
        // flight left it.
        tween->Sample(0);
        tween->PlayForward();
    }
}

void TutorialChargePopup::Land() {
    _tweenTransform->onFinished.DisconnectAll(this);
    OnLanded();
}

// Does not wait for `Land`, since the two tweens may differ in length. The hook runs before the
// hide action, which can therefore count on the menu icon being visible again.
void TutorialChargePopup::Shrunk() {
    _modelTweenScale->onFinished.DisconnectAll(this);
    OnModelShrunk();
    HideWithAction();
}

void TutorialChargePopup::OnBackPressed(bool /*removeFromStack*/) {
    // Still flying: it lands now, so that the icon it stands for is never left hidden.
    if (_tweenTransform->onFinished.empty() && _modelTweenScale->onFinished.empty()) {
        // Both ends have already run, so there is no flight to cut short.
        return UIModule::OnBackPressed(false);
    }
    for (WidgetTween* tween : {static_cast<WidgetTween*>(_tweenTransform.get()),
                               static_cast<WidgetTween*>(_modelTweenScale.get())}) {
        // Jumps to the final pose and stops the tween, so that it does not go on to finish a
        // second time.
        tween->Sample(1);
        tween->SetEnabled(false);
    }
    // Each end is tested by itself: if the movement is over but the scaling is not, just `Shrunk`
    // is due. It comes second because it closes the popup.
    if (!_tweenTransform->onFinished.empty()) Land();
    if (!_modelTweenScale->onFinished.empty()) Shrunk();
}

// The target is kept so that `OnModelShrunk` can show it again. It may be null, in which case the
// model still flies but no icon is hidden or shown.
void TutorialConsumableChargesPopup::Prepare(GameObject* target) {
    _popupContainer->SetActive(false);
    icon = target;
    if (icon) icon->SetActive(false);
    _chargeModel->SetActive(true);
}

void TutorialConsumableChargesPopup::OnLanded() {
    if (_backBackground) _backBackground->gameObject()->SetActive(false);
}

// The menu icon and the flying model change places in one step, so that they are not seen
// together.
void TutorialConsumableChargesPopup::OnModelShrunk() {
    if (icon) icon->SetActive(true);
    _chargeModel->SetActive(false);
}

// Leaves the target icon visible, unlike the charges popups, and instead fills the flying sprites
// and schedules the background's fade.
void TutorialProfilePopup::Prepare(GameObject* /*icon*/) {
    const LocalPlayer& player = *GameManager::PlayerProfile().Model;
    const auto hero =
        player.SelectedGorath->Gorath ? player.SelectedGorath->Gorath->gorathData : nullptr;
    const Ref<TutorialProfilePopup> self(this);
    VAssetManager::GetAssets([&](VAssetManager& assets) {
        // Both captures are by value, because the icons may arrive after this function has
        // returned, or after the popup has gone.
        assets.GetUpgradeIconsAsync([self, hero](UiMappingsUpgradeIcons* icons) {
            if (!self || !icons) return;
            icons->Selectedgorath = hero;
            // The shorter list decides: with 6 widgets and 4 types, the last two widgets keep
            // their sprites. A null widget is skipped without shifting the pairs after it.
            const std::size_t shown =
                std::min(self->_ui2DSprites.size(), LocalPlayer::UpgradeablesTypes.size());
            for (std::size_t i = 0; i < shown; ++i) {
                if (!self->_ui2DSprites[i]) continue;
                self->_ui2DSprites[i]->sprite =
                    icons->GetSprite(static_cast<int>(LocalPlayer::UpgradeablesTypes[i]));
            }
        });
    });

    const Ref<Widget> back = _backBackground;
    // Two delays in a row: the background stays as it is for 2.5, fades over the next 0.5 and is
    // switched off at 3 in all. The second delay is started by the end of the first.
    ExtensionMethods::Delay(
        this, DELAY_BEFORE_FADE_UI,
        [this, back] {
            ExtensionMethods::Delay(
                this, UI_FADE_DURATION,
                [back] {
                    if (back) back->gameObject()->SetActive(false);
                },
                [back](float progress) {
                    // Progress 0.25 gives an alpha of 0.75. The next `Show` puts `backAlpha` back.
                    if (back) back->color.a = 1 - progress;
                },
                true);
        },
        {}, true);
}

}  // namespace gorath
