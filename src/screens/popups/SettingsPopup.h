#pragma once

#include "base/Event.h"
#include "screens/popups/SettingButtons.h"
#include "ui/framework/popups/FrontScreenPopup.h"

namespace gorath {

class Label;
class NotificationsManager;
class SecretScreenContainer;
class ToggleSliderModule;
class Widget;

/// The main menu's settings: switches for music, sound effects and notifications, the version,
/// links to the privacy policy and to support, the sign-ins, and a hidden way to the developers'
/// diagnostics. Its row of buttons depends on the platform and on the player's age.
///
/// The switches act at once. Music and sound are written to the device's settings at once, and to
/// its disk when the popup closes.
class SettingsPopup : public FrontScreenPopup {
public:
    static constexpr int DEFAULT_FRAME_HEIGHT = 362;
    static constexpr int ANDROID_ADULT_BUTTONS_FRAME_HEIGHT = 440;
    /// Taps on the hidden area that are counted before the next one opens the diagnostics.
    static constexpr int SECRET_SCREEN_ATTEMPTS = 2;

    static void Describe(Fields<SettingsPopup>& fields);

    void Init() override;
    void Hide() override;

    /// Sets the music and sound switches from the device's settings, silently.
    void SetUpPopup();
    void UpdateNotificationsWorkingLayout(bool committing);
    void UpdateNotificationsEnabledLayout(bool enabled);
    void UpdateFacebookButton();
    /// Shows the achievements buttons only while the games platform is signed in.
    void SetGooglePlayButtonsState();
    /// The one tap handler of every button.
    void ButtonClicked(GameObject* sender);
    void HandleFacebookAction();

    int secretScreenCounter() const { return _secretScreenCounter; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void Activate();
    void ChooseRows();
    void HookSwitches();
    void OpenAchievements() const;
    void CountSecretTap();
    bool IsSocialButton(const GameObject* sender) const;
    bool IsGamesPlatformButton(const GameObject* sender) const;
    bool IsAchievementsButton(const GameObject* sender) const;
    bool IsHelpButton(const GameObject* sender) const;
    bool IsConsentButton(const GameObject* sender) const;

    Ref<Label> _lblMusic;
    Ref<Label> _lblSoundEffects;
    Ref<Label> _lblNotifications;
    Ref<Label> _lblVersionNumber;
    Ref<GameObject> _lblPrivacyBtn;
    Ref<GameObject> _btnMusic;
    Ref<GameObject> _btnSoundEffects;
    Ref<GameObject> _btnNotifications;
    Ref<GameObject> _iosSettingsContainer;
    Ref<GameObject> _iosUnderageButtonsContainer;
    Ref<GameObject> _iosAdultButtonsContainer;
    IosUnderageSettingButtons _iosUnderageSettingButtons;
    IosAdultSettingButtons _iosAdultSettingButtons;
    Ref<GameObject> _androidSettingsContainer;
    Ref<GameObject> _androidUnderageButtonsContainer;
    Ref<GameObject> _androidAdultButtonsContainer;
    AndroidUnderageSettingButtons _androidUnderageSettingButtons;
    AndroidAdultSettingButtons _androidAdultSettingButtons;
    /// What shows the diagnostics screen.
    Ref<GameObject> _secretScreen;
    Ref<GameObject> _btnSecretScreen;
    Ref<Widget> _frameWidget;
    Ref<SecretScreenContainer> _secretScreenContainer;
    Ref<GameObject> _notificationsUpdating;
    Ref<ToggleSliderModule> _musicModule;
    Ref<ToggleSliderModule> _soundEffectsModule;
    Ref<ToggleSliderModule> _notificationsModule;
    /// Survives closing and opening again.
    int _secretScreenCounter = 0;

    bool initialised = false;
    /// The manager whose events the popup follows while it is shown.
    Ref<NotificationsManager> listened;
    Connection workingState{};
    Connection enabledState{};
};

}  // namespace gorath
