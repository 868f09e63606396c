/*
 * Runs the profile popup's two tabs, the tutorial lock over them and the badge that points to the
 * upgrades. Init prepares both views and hands their show callbacks to a tab group. Show then sets
 * the lock and selects the first tab, and later presses come in through ButtonClicked. Both ways
 * meet in SetLockedText, which works out the badge and the lock's texts from the selected button.
 */
#include "screens/popups/ProfilePopup.h"

#include <utility>

#include "app/GameManager.h"
#include "base/reflect/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/sound/GorathAudioManager.h"
#include "foundation/text/Strings.h"
#include "screens/popups/OverviewContainer.h"
#include "screens/popups/OverviewLevelUpContainer.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/buttons/AbstractUIButtonStateHandler.h"
#include "ui/framework/buttons/UITabGroup.h"

namespace gorath {

void ProfilePopup::Describe(Fields<ProfilePopup>& fields) {
    fields.Base<FrontScreenPopup>();
    fields.Add("_notificationBadgeUpgrades", &ProfilePopup::_notificationBadgeUpgrades);
    fields.Add("_btnStateHandlerUpgrades", &ProfilePopup::_btnStateHandlerUpgrades);
    fields.Add("_btnStateHandlerLevelUp", &ProfilePopup::_btnStateHandlerLevelUp);
    fields.Add("_upgradesContainer", &ProfilePopup::_upgradesContainer);
    fields.Add("_levelUpRewardsContainer", &ProfilePopup::_levelUpRewardsContainer);
    fields.Add("_levelUpView", &ProfilePopup::_levelUpView);
    fields.Add("_lockedOverlay", &ProfilePopup::_lockedOverlay);
    fields.Add("_lockedOverlayTitle", &ProfilePopup::_lockedOverlayTitle);
    fields.Add("_lockedOverlayText", &ProfilePopup::_lockedOverlayText);
}
GORATH_REGISTER(ProfilePopup);

// Defined here, where UITabGroup is a complete type. The header only declares it, and the
// unique_ptr member needs the full type to destroy it.
ProfilePopup::ProfilePopup() = default;
ProfilePopup::~ProfilePopup() = default;

void ProfilePopup::Init() {
    FrontScreenPopup::Init();
    _upgradesContainer->Init();
    _levelUpView->Init();
    // The buttons have to be found before the tab group is built, since it takes them by value in
    // its list. SetLockedText later compares senders with these same two.
    _btnUpgradesTab = TabButton(*_btnStateHandlerUpgrades);
    _btnLevelUpTab = TabButton(*_btnStateHandlerLevelUp);
    // The order sets each tab's index: 0 is the upgrades tab, which Show selects, and 1 the level
    // rewards.
    _uiTabGroup = std::make_unique<UITabGroup>(std::vector<UITabGroup::TabViewData>{
        {_btnUpgradesTab, [this](bool on) { _upgradesContainer->Show(on); }},
        {_btnLevelUpTab,
         [this](bool on) {
             _levelUpRewardsContainer->SetActive(on);
             // Filled again when shown, as well as on the profile's level and hero events: the
             // popup may first be made after the last of them, and would then show an empty view.
             if (on) _levelUpView->UpdateLevel();
         }},
    });
    _uiTabGroup->OnButtonPressed.Connect(this, [this](Button* sender) { ButtonClicked(sender); });
    SetTabLabel(*_btnStateHandlerUpgrades, "PROFILE_POPUP_UPGRADES_TAB");
    SetTabLabel(*_btnStateHandlerLevelUp, "PROFILE_POPUP_LEVEL_UP_REWARDS_TAB");
    _upgradesContainer->gameObject()->SetActive(true);
    _levelUpRewardsContainer->SetActive(true);
}

void ProfilePopup::Show(Action<> CheckCelebrationFlow, PopupAction hideAction) {
    FrontScreenPopup::Show(std::move(hideAction));
    _upgradesContainer->SetUp(std::move(CheckCelebrationFlow));
    // Set before SetLockedText, which looks at the overlay's own active flag to decide whether the
    // texts are needed.
    _lockedOverlay->SetActive(!GameManager::PlayerProfile().Model->TutorialCompleted);
    SetLockedText(_uiTabGroup->SetButtonAtIndexActive(0).get());
}

void ProfilePopup::SetLockedText(const Button* button) {
    const bool upgradesTab = button == _btnUpgradesTab.get();
    // Comes before the early return, so the badge follows the tab with or without the lock. It
    // stays hidden on the upgrades tab itself, where the player already is.
    _notificationBadgeUpgrades->SetActive(
        !upgradesTab && GameManager::TutorialManager().ShouldDisplayShowUpgradeNotification());
    if (!_lockedOverlay->activeSelf()) return;
    const bool levelUpTab = button == _btnLevelUpTab.get();
    // A button that belongs to neither tab empties both texts.
    _lockedOverlayTitle->text = upgradesTab  ? Strings::Get("UPGRADES_TUTORIAL_LOCK_TITLE")
                                : levelUpTab ? Strings::Get("LEVEL_UP_REWARDS_LOCK_TITLE")
                                             : "";
    _lockedOverlayText->text = upgradesTab  ? Strings::Get("UPGRADES_TUTORIAL_LOCK_TEXT")
                               : levelUpTab ? Strings::Get("LEVEL_UP_REWARDS_LOCK_TEXT")
                                            : "";
}

void ProfilePopup::ButtonClicked(Button* sender) {
    SetLockedText(sender);
    GorathAudioManager::GetMainMenuAudio().uiButtonTab.Play();
}

}  // namespace gorath
