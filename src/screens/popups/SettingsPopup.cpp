/*
 * Runs the settings popup: the music, sound and notification switches, the row of buttons for the
 * platform and the player's age, and the hidden screen. Init hooks everything once and picks the
 * row, while Activate runs each time the popup is enabled, to refresh the sign-in buttons and
 * listen to the notifications manager until OnDisable. Taps from all rows arrive at ButtonClicked,
 * which tells them apart by the object tapped. Changed settings are handed to the save store when
 * the popup hides.
 */
#include "screens/popups/SettingsPopup.h"

#include <utility>

#include "app/GameManager.h"
#include "app/OnlineSettingsValues.h"
#include "base/reflect/Fields.h"
#include "devtools/diagnostics/SecretScreenContainer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PointerListener.h"
#include "engine/widgets/Widget.h"
#include "foundation/sound/GorathAudioManager.h"
#include "foundation/storage/SaveGame.h"
#include "foundation/text/Strings.h"
#include "platform/consent/AgeGateManager.h"
#include "platform/consent/ConsentPopup.h"
#include "platform/device/DeviceUtility.h"
#include "platform/notifications/NotificationsManager.h"
#include "platform/sdk/GamesPlatformSdk.h"
#include "platform/sdk/Platform.h"
#include "platform/sdk/SocialNetworkSdk.h"
#include "screens/popups/ToggleSliderModule.h"
#include "ui/framework/UIController.h"
#include "ui/framework/popups/OtherPopUpManager.h"
#include "ui/framework/popups/PageLink.h"

namespace gorath {

namespace {

const MainMenuAudio& sounds() {
    return GorathAudioManager::GetMainMenuAudio();
}

// Passes both switches to the audio player at once. It reads them from the local settings, so a
// handler has to store its new value before calling this. Without a player there is nothing to
// update.
void ApplySoundSwitches() {
    const GameSettings& settings = SaveGame::LocalSettings();
    if (const Ref<GorathAudioPlayer>& player = GorathAudioManager::instance()->player) {
        player->UpdateMute(settings.toggleMusic, settings.toggleSound);
    }
}

}  // namespace

void SettingsPopup::Describe(Fields<SettingsPopup>& fields) {
    fields.Base<FrontScreenPopup>();
    fields.Add("_lblMusic", &SettingsPopup::_lblMusic);
    fields.Add("_lblSoundEffects", &SettingsPopup::_lblSoundEffects);
    fields.Add("_lblNotifications", &SettingsPopup::_lblNotifications);
    fields.Add("_lblVersionNumber", &SettingsPopup::_lblVersionNumber);
    fields.Add("_lblPrivacyBtn", &SettingsPopup::_lblPrivacyBtn);
    fields.Add("_btnMusic", &SettingsPopup::_btnMusic);
    fields.Add("_btnSoundEffects", &SettingsPopup::_btnSoundEffects);
    fields.Add("_btnNotifications", &SettingsPopup::_btnNotifications);
    fields.Add("_iosSettingsContainer", &SettingsPopup::_iosSettingsContainer);
    fields.Add("_iosUnderageButtonsContainer", &SettingsPopup::_iosUnderageButtonsContainer);
    fields.Add("_iosAdultButtonsContainer", &SettingsPopup::_iosAdultButtonsContainer);
    fields.Add("_iosUnderageSettingButtons", &SettingsPopup::_iosUnderageSettingButtons);
    fields.Add("_iosAdultSettingButtons", &SettingsPopup::_iosAdultSettingButtons);
    fields.Add("_androidSettingsContainer", &SettingsPopup::_androidSettingsContainer);
    fields.Add("_androidUnderageButtonsContainer",
               &SettingsPopup::_androidUnderageButtonsContainer);
    fields.Add("_androidAdultButtonsContainer", &SettingsPopup::_androidAdultButtonsContainer);
    fields.Add("_androidUnderageSettingButtons", &SettingsPopup::_androidUnderageSettingButtons);
    fields.Add("_androidAdultSettingButtons", &SettingsPopup::_androidAdultSettingButtons);
    fields.Add("_secretScreen", &SettingsPopup::_secretScreen);
    fields.Add("_btnSecretScreen", &SettingsPopup::_btnSecretScreen);
    fields.Add("_frameWidget", &SettingsPopup::_frameWidget);
    fields.Add("_secretScreenContainer", &SettingsPopup::_secretScreenContainer);
    fields.Add("_notificationsUpdating", &SettingsPopup::_notificationsUpdating);
}
GORATH_REGISTER(SettingsPopup);

void SettingsPopup::Init() {
    FrontScreenPopup::Init();
    _lblMusic->text = Strings::Get("SETTINGS_POPUP_MUSIC");
    _lblSoundEffects->text = Strings::Get("SETTINGS_POPUP_SOUND_EFFECTS");
    _lblNotifications->text = Strings::Get("SETTINGS_POPUP_NOTIFICATIONS");
    _lblVersionNumber->text = "v" + DeviceUtility::GetBundleVersion();

    const auto clicked = [this](GameObject* sender) { ButtonClicked(sender); };
    // These two belong to none of the rows, so they are hooked apart from them.
    for (const Ref<GameObject>& tappable : {_btnSecretScreen, _lblPrivacyBtn}) {
        PointerListener::Of(*tappable)->onClick.Connect(this, clicked);
    }
    // All four rows are hooked, though ChooseRows shows only one of them for the current platform.
    // Hidden buttons get no taps, so the extra hooks do no harm.
    for (ISettingButtons* set : std::initializer_list<ISettingButtons*>{
             &_iosUnderageSettingButtons, &_iosAdultSettingButtons, &_androidUnderageSettingButtons,
             &_androidAdultSettingButtons}) {
        set->SetupClickHooks(clicked);
    }
    // Comes before SetUpPopup and Activate, since it finds the switch modules that both of them
    // use.
    HookSwitches();
    ChooseRows();
    SetUpPopup();
    // The popup may be enabled before Init has run; OnEnable then does nothing more than its base,
    // and the work is made up for here. If the object is not active yet, the next OnEnable does
    // it. Either way Activate runs once for each time the popup is enabled.
    initialised = true;
    if (gameObject()->activeInHierarchy()) Activate();
}

void SettingsPopup::HookSwitches() {
    _musicModule = _btnMusic->GetComponent<ToggleSliderModule>();
    _soundEffectsModule = _btnSoundEffects->GetComponent<ToggleSliderModule>();
    _notificationsModule = _btnNotifications->GetComponent<ToggleSliderModule>();
    // The handlers capture nothing; `this` is passed only as the owner of the connection.
    _musicModule->OnStateChanged.Connect(this, [](bool on) {
        sounds().uiButtonSelect.Play();
        SaveGame::LocalSettings().toggleMusic = on;
        ApplySoundSwitches();
    });
    _soundEffectsModule->OnStateChanged.Connect(this, [](bool on) {
        sounds().uiButtonSelect.Play();
        SaveGame::LocalSettings().toggleSound = on;
        ApplySoundSwitches();
    });
    // Unlike the two above, this switch writes nothing to the local settings. The manager takes
    // the request, and its enabled event, heard through Activate, sets the switch to the state
    // that holds.
    _notificationsModule->OnStateChanged.Connect(this, [](bool on) {
        sounds().uiButtonSelect.Play();
        GameManager::NotificationsManager().SetNotificationsEnabled(on);
    });
}

void SettingsPopup::ChooseRows() {
    const bool underage = AgeGateManager::IsUnderage();
    // Any platform other than Android gets the iOS rows.
    const bool android = Platform::current() == RuntimePlatform::Android;
    // Only the adult Android row, the longest with its five buttons, has a frame height of its
    // own. An underage player on Android gets the default height, as does everyone on iOS.
    _frameWidget->SetSize(_frameWidget->width(), android && !underage
                                                     ? ANDROID_ADULT_BUTTONS_FRAME_HEIGHT
                                                     : DEFAULT_FRAME_HEIGHT);
    _androidSettingsContainer->SetActive(android);
    _iosSettingsContainer->SetActive(!android);
    // Just the current platform's pair is switched, and one of the two is always on. The other
    // platform's rows are left as they are, under a container that has been turned off.
    const Ref<GameObject>& underageRow =
        android ? _androidUnderageButtonsContainer : _iosUnderageButtonsContainer;
    const Ref<GameObject>& adultRow =
        android ? _androidAdultButtonsContainer : _iosAdultButtonsContainer;
    underageRow->SetActive(underage);
    adultRow->SetActive(!underage);
}

// The notification switch is not set here: its state belongs to the manager and is read in
// Activate.
void SettingsPopup::SetUpPopup() {
    const GameSettings& settings = SaveGame::LocalSettings();
    _musicModule->SetIsOn(settings.toggleMusic);
    _soundEffectsModule->SetIsOn(settings.toggleSound);
}

void SettingsPopup::OnEnable() {
    FrontScreenPopup::OnEnable();
    // Before Init the switch modules have not been found yet, and Activate would use one of them.
    if (initialised) Activate();
}

void SettingsPopup::Activate() {
    UpdateFacebookButton();
    SetGooglePlayButtonsState();
    gorath::NotificationsManager& notifications = GameManager::NotificationsManager();
    // Remembers the manager that was connected to, so that OnDisable disconnects from that same
    // one, and can tell if it is gone.
    listened = Ref(&notifications);
    // The two handles are kept for OnDisable. Without disconnecting there, each reopening would
    // add another pair of handlers.
    workingState = notifications.OnNotificationWorkingStateChanged.Connect(
        this, [this](bool committing) { UpdateNotificationsWorkingLayout(committing); });
    enabledState = notifications.OnNotificationEnabledStateChanged.Connect(
        this, [this](bool enabled) { UpdateNotificationsEnabledLayout(enabled); });
    // The events tell only of changes from now on, so the present state is read once by hand.
    // Otherwise the switch would show what it had when the popup was last open.
    UpdateNotificationsWorkingLayout(notifications.IsCommitting());
    UpdateNotificationsEnabledLayout(gorath::NotificationsManager::NotificationsEnabled());
}

void SettingsPopup::OnDisable() {
    // Clearing the member makes a second call harmless. It is also null when the popup is disabled
    // before Activate ever ran, and then there is nothing to disconnect.
    if (const Ref<gorath::NotificationsManager> notifications = std::exchange(listened, nullptr)) {
        notifications->OnNotificationWorkingStateChanged.Disconnect(workingState);
        notifications->OnNotificationEnabledStateChanged.Disconnect(enabledState);
    }
    FrontScreenPopup::OnDisable();
}

void SettingsPopup::Hide() {
    FrontScreenPopup::Hide();
    // The music and sound handlers change only the local settings; this hands them to the store,
    // once for all the changes made while the popup was open. If the store is already gone, the
    // save is skipped.
    if (const Ref<SaveGame> store = SaveGame::instance()) store->Save(SaveGame::LocalSettings());
}

void SettingsPopup::UpdateNotificationsWorkingLayout(bool committing) {
    _notificationsUpdating->SetActive(committing);
}

void SettingsPopup::UpdateNotificationsEnabledLayout(bool enabled) {
    _notificationsModule->SetIsOn(enabled);
}

void SettingsPopup::UpdateFacebookButton() {
    const bool loggedIn = SocialNetworkSdk::instance().isLoggedIn();
    // Both adult rows are updated, whichever is on screen, so no platform test is needed. The
    // underage rows have no such button.
    for (const SocialSettingButtons* row :
         {&_iosAdultSettingButtons.social, &_androidAdultSettingButtons.social}) {
        row->UpdateFacebookLoginLabel(
            Strings::Get(loggedIn ? "FACEBOOK_BUTTON_LOGOUT" : "FACEBOOK_BUTTON_LOGIN"));
        row->UpdateFacebookLoginUiButton(loggedIn ? "btn_settings_privacy"
                                                  : "btn_settings_facebook");
    }
}

void SettingsPopup::SetGooglePlayButtonsState() {
    const bool signedIn = GamesPlatformSdk::instance().isSignedIn();
    // The adult row derives from the underage one and has its own copy of these fields. The cast
    // gives both entries the same pointer type, without which the list could not be deduced.
    for (const AndroidUnderageSettingButtons* row :
         {&_androidUnderageSettingButtons,
          static_cast<AndroidUnderageSettingButtons*>(&_androidAdultSettingButtons)}) {
        row->UpdateGooglePlayLoginLabel(
            Strings::Get(signedIn ? "GOOGLE_PLAY_BUTTON_LOGOUT" : "GOOGLE_PLAY_BUTTON_LOGIN"));
        // The achievements button follows the sign-in alone, which is why the row's own Enable and
        // Disable leave it out.
        row->AchievementButtonGo->SetActive(signedIn);
    }
}

void SettingsPopup::ButtonClicked(GameObject* sender) {
    const OnlineSettingsValues::Settings& links = OnlineSettingsValues::current();
    // A default-constructed set of values, passed beside the online ones as the second address for
    // each page.
    const OnlineSettingsValues::Settings builtIn;
    // The first match wins, and a sender that matches nothing is ignored.
    if (IsSocialButton(sender)) {
        sounds().uiButtonSub.Play();
        HandleFacebookAction();
    } else if (sender == _lblPrivacyBtn.get()) {
        sounds().uiButtonSub.Play();
        PageLink::Open(links.privacyURL, builtIn.privacyURL);
    } else if (sender == _btnSecretScreen.get()) {
        CountSecretTap();
    } else if (IsGamesPlatformButton(sender)) {
        if (GamesPlatformSdk::instance().isSignedIn()) {
            // Signing out takes no callback, so the buttons are refreshed right after the call.
            // Signing in answers later, and by then the popup may be gone; hence the Ref to
            // itself, tested before use.
            GameManager::PlayerProfile().LogOutOfGooglePlayGames();
            SetGooglePlayButtonsState();
        } else {
            GameManager::PlayerProfile().LogInToGooglePlayGames([self = Ref(this)](bool success) {
                // A failed sign-in leaves the buttons as they were.
                if (self && success) self->SetGooglePlayButtonsState();
            });
        }
    } else if (IsAchievementsButton(sender)) {
        // Already signed in, the list opens directly, with no second sign-in and no refresh.
        if (GamesPlatformSdk::instance().isSignedIn()) return OpenAchievements();
        // Refreshed whatever the answer; the list opens only after a sign-in that held.
        GameManager::PlayerProfile().LogInToGooglePlayGames([self = Ref(this)](bool success) {
            if (!self) return;
            self->SetGooglePlayButtonsState();
            if (success) self->OpenAchievements();
        });
    } else if (IsHelpButton(sender)) {
        PageLink::Open(links.supportURL, builtIn.supportURL);
    } else if (IsConsentButton(sender)) {
        UIController::instance()->otherPopupManager->CreateConsentPopup(
            {}, ConsentPopup::ConsentPopupSource::SettingsPopup);
    }
}

void SettingsPopup::OpenAchievements() const {
    GamesPlatformSdk::instance().ShowAchievementsUI();
}

void SettingsPopup::CountSecretTap() {
    // The counted taps only raise the counter, and the one after them opens the screen: with a
    // limit of 5, taps 1 to 5 count and the sixth opens it. Then the count starts again from 0.
    // Taps on other buttons in between do not reset it.
    if (_secretScreenCounter < SECRET_SCREEN_ATTEMPTS) {
        ++_secretScreenCounter;
        return;
    }
    _secretScreenCounter = 0;
    // The container gets its screen before that screen is made active.
    _secretScreenContainer->Init(_secretScreen.get());
    _secretScreen->SetActive(true);
}

void SettingsPopup::HandleFacebookAction() {
    GameManager& root = *GameManager::instance();
    // Shared by both directions as the last step. It does nothing if the popup is gone, or if the
    // network's SDK is not initialised and so has no state worth showing.
    const auto refresh = [self = Ref(this)] {
        if (self && SocialNetworkSdk::instance().isInitialized()) self->UpdateFacebookButton();
    };
    if (SocialNetworkSdk::instance().isLoggedIn()) {
        // The blocker covers the screen until the logout answers. The callback lowers it first and
        // on its own, so it goes away even when the popup no longer exists.
        UIController::instance()->otherPopupManager->ActivateBlocker(true);
        root.FacebookLogout([refresh] {
            UIController::instance()->otherPopupManager->ActivateBlocker(false);
            refresh();
        });
        return;
    }
    // Signing in is a chain of callbacks: ManageFacebook, then Authenticate, then LoginFacebook,
    // and refresh at the end. Each step starts only when the one before calls back, and a step
    // that never does leaves the button as it was.
    root.ManageFacebook(
        [refresh] {
            // Fetched again instead of capturing the outer reference, as this runs later, after
            // HandleFacebookAction may have returned.
            GameManager& root = *GameManager::instance();
            root.Authenticate([refresh] { GameManager::instance()->LoginFacebook(refresh, true); },
                              true);
        },
        true);
}

// This test and the ones below compare with the buttons of each row that has one, on both
// platforms, so ButtonClicked needs to know neither the platform nor the age. A new row has to be
// added to them, or its taps go unanswered.
bool SettingsPopup::IsSocialButton(const GameObject* sender) const {
    return sender == _iosAdultSettingButtons.FacebookLoginButtonGo.get() ||
           sender == _androidAdultSettingButtons.FacebookButtonGo.get();
}

// Two separate objects: the adult row inherits the field, but each row has its own button in it.
bool SettingsPopup::IsGamesPlatformButton(const GameObject* sender) const {
    return sender == _androidUnderageSettingButtons.GooglePlayLoginButtonGo.get() ||
           sender == _androidAdultSettingButtons.GooglePlayLoginButtonGo.get();
}

bool SettingsPopup::IsAchievementsButton(const GameObject* sender) const {
    return sender == _androidUnderageSettingButtons.AchievementButtonGo.get() ||
           sender == _androidAdultSettingButtons.AchievementButtonGo.get();
}

// Only the adult rows have this button, inside their shared social part.
bool SettingsPopup::IsConsentButton(const GameObject* sender) const {
    return sender == _iosAdultSettingButtons.social.ConsentButtonGo.get() ||
           sender == _androidAdultSettingButtons.social.ConsentButtonGo.get();
}

// The one button found in all four rows.
bool SettingsPopup::IsHelpButton(const GameObject* sender) const {
    return sender == _iosUnderageSettingButtons.GetHelpGo.get() ||
           sender == _iosAdultSettingButtons.GetHelpGo.get() ||
           sender == _androidUnderageSettingButtons.GetHelpGo.get() ||
           sender == _androidAdultSettingButtons.GetHelpGo.get();
}

}  // namespace gorath
