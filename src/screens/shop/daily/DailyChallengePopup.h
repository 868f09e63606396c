#pragma once

#include <string>

#include "foundation/flow/Delay.h"
#include "service/rewards/RewardItem.h"
#include "ui/framework/layout/ListOfGameObjectList.h"
#include "ui/framework/popups/Popup.h"

namespace gorath {

class Label;
class Splash;
class Widget;
class UiMeshRenderer;
struct DailyChallenge;

/// Offers the daily challenge's rewards once it is done. It never talks to the service: each
/// button hands its action the popup's close operation, and the caller claims.
class DailyChallengePopup : public Popup {
public:
    static void Describe(Fields<DailyChallengePopup>& fields);

    static constexpr float BACKGROUND_FADE_DURATION = 0.5f;

    void Init() override;
    using Popup::Show;
    /// The double-up button stands beside the claim only when a rewarded video is ready once the
    /// background has faded in.
    void Show(const DailyChallenge& dailyChallenge, PopupAction claimAction,
              PopupAction claimDoubleAction);
    void SetContainerUI(const DailyChallenge& dailyChallenge);
    static std::string GetRewardName(const RewardItems& rewards);
    /// Claims, as the claim button does.
    void OnBackPressed(bool removeFromStack) override;

    Ref<GameObject> _mainContainer;
    Ref<Widget> _backgroundSprite;
    ListOfGameObjectList rewardHolders;
    ListOfGameObjectList rewardbuttonHolders;
    Ref<Label> _title;
    Ref<Label> _rewardName;
    Ref<GameObject> _claimButton;
    Ref<Label> _claimLabel;
    Ref<GameObject> _doubleUpButton;
    Ref<Label> _doubleUpLabel;
    Ref<GameObject> _bgHolder;
    /// Draws the reward items among the popup's widgets.
    Ref<UiMeshRenderer> _renderer;

private:
    void Claim(const PopupAction& action);

    PopupAction _claimAction;
    PopupAction _claimDoubleAction;
    Ref<Splash> glow;
    StopFunction fadeIn;
};

}  // namespace gorath
