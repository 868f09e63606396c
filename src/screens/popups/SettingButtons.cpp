/*
 * Holds the settings popup's four rows of buttons, for a younger or adult player on Android or
 * iOS. Each row lists its buttons through Buttons(), and the shared base code walks that list to
 * hook taps or to show and hide them. The adult rows extend their platform's underage row, so a
 * button added there appears in both.
 */
#include "screens/popups/SettingButtons.h"

#include "engine/scene/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PointerListener.h"

namespace gorath {

void ISettingButtons::SetupClickHooks(const ClickHandler& onClicked) {
    // Unset buttons are skipped. Each connection is tied to its own button rather than to the
    // popup, and calling this twice would connect the handler twice.
    for (const Ref<GameObject>& button : Buttons()) {
        if (button) PointerListener::Of(*button)->onClick.Connect(button.get(), onClicked);
    }
}

void ISettingButtons::SetButtonsActive(bool active) const {
    for (const Ref<GameObject>& button : Buttons()) {
        // In a row that manages no button apart, ManagedByPopup() is null and so differs from each
        // button that gets this far.
        if (button && button.get() != ManagedByPopup()) button->SetActive(active);
    }
}

void SocialSettingButtons::Describe(Fields<SocialSettingButtons>& fields) {
    fields.Add("ConsentButtonGo", &SocialSettingButtons::ConsentButtonGo);
    fields.Add("FacebookLoginLabel", &SocialSettingButtons::FacebookLoginLabel);
    fields.Add("FacebookLoginUiButton", &SocialSettingButtons::FacebookLoginUiButton);
}

void SocialSettingButtons::UpdateFacebookLoginLabel(const std::string& text) const {
    FacebookLoginLabel->text = text;
}

void SocialSettingButtons::UpdateFacebookLoginUiButton(const std::string& sprite) const {
    FacebookLoginUiButton->pressedSprite = sprite;
    FacebookLoginUiButton->disabledSprite = sprite;
    FacebookLoginUiButton->SetNormalSprite(sprite);
}

// No Base call here, as ISettingButtons has no fields to register.
void AndroidUnderageSettingButtons::Describe(Fields<AndroidUnderageSettingButtons>& fields) {
    fields.Add("GooglePlayLoginButtonGo", &AndroidUnderageSettingButtons::GooglePlayLoginButtonGo);
    fields.Add("GetHelpGo", &AndroidUnderageSettingButtons::GetHelpGo);
    fields.Add("GooglePlayLoginLabel", &AndroidUnderageSettingButtons::GooglePlayLoginLabel);
    fields.Add("AchievementButtonGo", &AndroidUnderageSettingButtons::AchievementButtonGo);
}

void AndroidUnderageSettingButtons::UpdateGooglePlayLoginLabel(const std::string& text) const {
    GooglePlayLoginLabel->text = text;
}

std::vector<Ref<GameObject>> AndroidUnderageSettingButtons::Buttons() const {
    return {GooglePlayLoginButtonGo, GetHelpGo, AchievementButtonGo};
}

void AndroidAdultSettingButtons::Describe(Fields<AndroidAdultSettingButtons>& fields) {
    fields.Base<AndroidUnderageSettingButtons>();
    fields.Add("FacebookButtonGo", &AndroidAdultSettingButtons::FacebookButtonGo);
    fields.Add("social", &AndroidAdultSettingButtons::social);
}

std::vector<Ref<GameObject>> AndroidAdultSettingButtons::Buttons() const {
    // The base list comes first, then the two additions: sign-in, help, achievements, Facebook,
    // consent. ManagedByPopup() is inherited too, so the achievements button stays out of Enable
    // and Disable here as well.
    std::vector<Ref<GameObject>> buttons = AndroidUnderageSettingButtons::Buttons();
    buttons.insert(buttons.end(), {FacebookButtonGo, social.ConsentButtonGo});
    return buttons;
}

void IosUnderageSettingButtons::Describe(Fields<IosUnderageSettingButtons>& fields) {
    fields.Add("GetHelpGo", &IosUnderageSettingButtons::GetHelpGo);
}

std::vector<Ref<GameObject>> IosUnderageSettingButtons::Buttons() const {
    return {GetHelpGo};
}

void IosAdultSettingButtons::Describe(Fields<IosAdultSettingButtons>& fields) {
    fields.Base<IosUnderageSettingButtons>();
    fields.Add("FacebookLoginButtonGo", &IosAdultSettingButtons::FacebookLoginButtonGo);
    fields.Add("social", &IosAdultSettingButtons::social);
}

std::vector<Ref<GameObject>> IosAdultSettingButtons::Buttons() const {
    // One inherited button and two more: help, Facebook, consent.
    std::vector<Ref<GameObject>> buttons = IosUnderageSettingButtons::Buttons();
    buttons.insert(buttons.end(), {FacebookLoginButtonGo, social.ConsentButtonGo});
    return buttons;
}

}  // namespace gorath
