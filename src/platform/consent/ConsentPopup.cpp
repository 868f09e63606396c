/*
 * Lets the player edit a working copy of the three consents. Show loads the copy from
 * ConsentManager, each tick flips one flag in it, and Format redraws the whole popup from the
 * flags. Nothing goes back to ConsentManager until the main button runs OnPlay and then Continue;
 * the close button hides the popup without saving. The popup's source decides the wording, whether
 * a change is reported, and whether the popup closes at once or behind a fade.
 */
#include "platform/consent/ConsentPopup.h"

#include <utility>

#include "app/OnlineSettingsValues.h"
#include "base/reflect/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PointerListener.h"
#include "foundation/SafeInvoke.h"
#include "platform/consent/ConsentManager.h"
#include "ui/framework/UIController.h"
#include "ui/framework/popups/OtherPopUpManager.h"
#include "ui/framework/popups/PageLink.h"

namespace gorath {
namespace {

constexpr float fadeSeconds = 0.5f;

// A template part that is missing is skipped here and in SetShown, so one popup class can serve
// templates with different parts.
void OnTap(GameObject* object, Action<> handler) {
    if (object) PointerListener::Of(*object)->SetClick(std::move(handler));
}

void SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void ConsentPopup::Describe(Fields<ConsentPopup>& fields) {
    fields.Base<PopupWithCloseButton>();
    fields.Add("_legalText1", &ConsentPopup::_legalText1);
    fields.Add("_legalText2", &ConsentPopup::_legalText2);
    fields.Add("_legalText3", &ConsentPopup::_legalText3);
    fields.Add("_checkmark1", &ConsentPopup::_checkmark1);
    fields.Add("_checkmark2", &ConsentPopup::_checkmark2);
    fields.Add("_checkmark3", &ConsentPopup::_checkmark3);
    fields.Add("_playText", &ConsentPopup::_playText);
    fields.Add("_playAndSelectText", &ConsentPopup::_playAndSelectText);
    fields.Add("_closeButton", &ConsentPopup::_closeButton);
    fields.Add("_okText", &ConsentPopup::_okText);
    // The template binds the ticks and the privacy link to these.
    fields.Operation("OnClickCheckmark1", &ConsentPopup::OnClickCheckmark1);
    fields.Operation("OnClickCheckmark2", &ConsentPopup::OnClickCheckmark2);
    fields.Operation("OnClickCheckmark3", &ConsentPopup::OnClickCheckmark3);
    fields.Operation("OnPrivacyPolicy", &ConsentPopup::OnPrivacyPolicy);
}
GORATH_REGISTER(ConsentPopup);

void ConsentPopup::Init() {
    PopupWithCloseButton::Init();
    // Our templates carry no binding of the main button, so its save runs here, before the
    // continue step.
    OnTap(hideObject, [this] {
        OnPlay();
        Continue();
    });
    OnTap(_closeButton, [this] { Hide(); });
}

void ConsentPopup::Show(PopupAction hideAction, ConsentPopupSource popupSource) {
    PopupWithCloseButton::Show(std::move(hideAction), false, ModalState::ModalBlock);
    _popupSource = popupSource;
    // Only the loading screen starts with "select all" on. The first tap on a tick turns it off
    // until the next Show.
    _selectAllEnabled = popupSource == ConsentPopupSource::LoadingScreen;
    _consent1 = ConsentManager::behavioralAdsAllowed();
    _consent2 = ConsentManager::targetedOffersAllowed();
    _consent3 = ConsentManager::idfaOrCrossPromotionAllowed();
    // Must come after the flags and the source are set, since Format reads nothing else.
    Format();
}

void ConsentPopup::Format() {
    const std::pair<GameObject*, bool> ticks[] = {
        {_checkmark1, _consent1}, {_checkmark2, _consent2}, {_checkmark3, _consent3}};
    for (const auto& [tick, granted] : ticks) SetShown(tick, granted);
    const std::pair<Label*, bool> texts[] = {
        {_legalText1, _consent1}, {_legalText2, _consent2}, {_legalText3, _consent3}};
    for (const auto& [text, granted] : texts) {
        if (text) text->SetAlpha(granted ? TextActiveAlpha : TextInactiveAlpha);
    }
    // Three layouts are possible. From the settings: close button and OK text. From the loading
    // screen with no tick touched: the play-and-select text. From the loading screen after a tap
    // on a tick: the plain play text.
    const bool fromSettings = _popupSource == ConsentPopupSource::SettingsPopup;
    SetShown(_closeButton, fromSettings);
    SetShown(_okText, fromSettings);
    SetShown(_playText, !fromSettings && !_selectAllEnabled);
    SetShown(_playAndSelectText, !fromSettings && _selectAllEnabled);
}

void ConsentPopup::OnClickCheckmark1() {
    // Without this, OnPlay would overwrite the player's own choice with three grants. Tapping the
    // same tick twice restores the consent but not "select all".
    _selectAllEnabled = false;
    _consent1 = !_consent1;
    Format();
}

void ConsentPopup::OnClickCheckmark2() {
    _selectAllEnabled = false;
    _consent2 = !_consent2;
    Format();
}

void ConsentPopup::OnClickCheckmark3() {
    _selectAllEnabled = false;
    _consent3 = !_consent3;
    Format();
}

void ConsentPopup::OnPlay() {
    // With all three stored as refused and no tick touched, the loading screen saves true, true,
    // true. If the player ticks only the first, it saves true, false, false.
    if (_selectAllEnabled) _consent1 = _consent2 = _consent3 = true;
    SaveConsent();
}

void ConsentPopup::SaveConsent() const {
    ConsentManager::SaveConsent(_consent1, _consent2, _consent3,
                                _popupSource == ConsentPopupSource::SettingsPopup);
}

void ConsentPopup::OnPrivacyPolicy() {
    // The second argument is the address that a default-constructed Settings holds, next to the
    // one in the current settings.
    PageLink::Open(OnlineSettingsValues::current().privacyURL,
                   OnlineSettingsValues::Settings{}.privacyURL);
}

void ConsentPopup::Continue() {
    if (_popupSource == ConsentPopupSource::SettingsPopup) return HideWithAction();
    // A second tap during the fade would continue the start-up twice.
    if (isFading) return;
    // Set before the fade is requested, so that a callback run at once could still clear it.
    isFading = true;
    UIController::instance()->otherPopupManager->FadeUI(fadeSeconds,
                                                        [self = Ref(this)](Action<> uncover) {
                                                            // Runs even when the popup is gone, so that the
                                                            // screen does not stay covered. Only the steps after
                                                            // it need the popup.
                                                            uncover();
                                                            if (!self) return;
                                                            // If this stayed set, a later showing of the same
                                                            // popup from the loading screen could never
                                                            // continue.
                                                            self->isFading = false;
                                                            self->HideWithAction();
                                                        });
}

}  // namespace gorath
