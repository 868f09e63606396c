#pragma once

#include <memory>

#include "ui/framework/popups/FrontScreenPopup.h"

namespace gorath {

class AbstractUIButtonStateHandler;
class Button;
class Label;
class OverviewContainer;
class OverviewLevelUpContainer;
class UITabGroup;

/// The player's profile: a tab of upgrades to buy, and a tab with the next level's rewards. Until
/// the tutorial is over, a lock covers both.
class ProfilePopup : public FrontScreenPopup {
public:
    static void Describe(Fields<ProfilePopup>& fields);

    ProfilePopup();
    ~ProfilePopup() override;

    void Init() override;
    using UIModule::Show;
    /// `CheckCelebrationFlow` starts the menu's reward sequence after a claim or a purchase.
    void Show(Action<> CheckCelebrationFlow, PopupAction hideAction);
    /// The badge and the lock's texts for the selected tab.
    void SetLockedText(const Button* button);
    void ButtonClicked(Button* sender);

private:
    Ref<GameObject> _notificationBadgeUpgrades;
    /// The two tabs: each stands beside its button, and carries its caption.
    Ref<AbstractUIButtonStateHandler> _btnStateHandlerUpgrades;
    Ref<AbstractUIButtonStateHandler> _btnStateHandlerLevelUp;
    Ref<OverviewContainer> _upgradesContainer;
    Ref<GameObject> _levelUpRewardsContainer;
    Ref<OverviewLevelUpContainer> _levelUpView;
    Ref<GameObject> _lockedOverlay;
    Ref<Label> _lockedOverlayTitle;
    Ref<Label> _lockedOverlayText;
    std::unique_ptr<UITabGroup> _uiTabGroup;
    /// The tabs' own buttons, found beside their state handlers.
    Ref<Button> _btnUpgradesTab;
    Ref<Button> _btnLevelUpTab;
};

}  // namespace gorath
