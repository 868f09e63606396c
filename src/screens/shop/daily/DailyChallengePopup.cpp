/*
 * Presents the rewards of a finished daily challenge and offers one or two ways to claim them.
 * Show keeps the two actions and starts a timed fade; the container, rewards and buttons are
 * filled in only when that fade ends. A click or a back press ends in Claim, which passes the
 * popup's close operation to the chosen action. Init must have run first, because it sets the
 * texts and the click handlers that later Show calls rely on.
 */
#include "screens/shop/daily/DailyChallengePopup.h"

#include <utility>

#include "base/reflect/Fields.h"
#include "base/text/Format.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PointerListener.h"
#include "foundation/SafeInvoke.h"
#include "foundation/sound/GorathAudioManager.h"
#include "foundation/text/Strings.h"
#include "platform/sdk/SocialNetworkSdk.h"
#include "screens/results/RewardedVideo.h"
#include "screens/shop/rewards/MysteryBoxItem.h"
#include "service/model/DailyChallenge.h"
#include "service/rewards/RewardNames.h"
#include "ui/framework/mesh/UiMeshRenderer.h"
#include "ui/framework/popups/OtherPopUpManager.h"
#include "ui/framework/root/UIScreen.h"
#include "ui/framework/splashes/Splash.h"

namespace gorath {

void DailyChallengePopup::Describe(Fields<DailyChallengePopup>& fields) {
    fields.Base<Popup>();
    fields.Add("_mainContainer", &DailyChallengePopup::_mainContainer);
    fields.Add("_backgroundSprite", &DailyChallengePopup::_backgroundSprite);
    fields.Add("rewardHolders", &DailyChallengePopup::rewardHolders);
    fields.Add("rewardbuttonHolders", &DailyChallengePopup::rewardbuttonHolders);
    fields.Add("_title", &DailyChallengePopup::_title);
    fields.Add("_rewardName", &DailyChallengePopup::_rewardName);
    fields.Add("_claimButton", &DailyChallengePopup::_claimButton);
    fields.Add("_claimLabel", &DailyChallengePopup::_claimLabel);
    fields.Add("_doubleUpButton", &DailyChallengePopup::_doubleUpButton);
    fields.Add("_doubleUpLabel", &DailyChallengePopup::_doubleUpLabel);
    fields.Add("_bgHolder", &DailyChallengePopup::_bgHolder);
    fields.Add("_renderer", &DailyChallengePopup::_renderer);
}
GORATH_REGISTER(DailyChallengePopup);

void DailyChallengePopup::Init() {
    Popup::Init();
    _title->text = Strings::Get("DAILY_CHALLENGE_TITLE");
    _claimLabel->text = Strings::Get("DAILY_CHALLENGE_CLAIM");
    _doubleUpLabel->text = Strings::Get("DAILY_CHALLENGE_DOUBLE_UP");
    // The handler reads the member when the click comes, so connecting it once here serves
    // whichever actions the latest Show stored.
    PointerListener::Of(*_claimButton)->SetClick([this] {
        GorathAudioManager::GetMainMenuAudio().uiButtonMain.Play();
        Claim(_claimAction);
    });
    PointerListener::Of(*_doubleUpButton)->SetClick([this] {
        GorathAudioManager::GetMainMenuAudio().uiButtonMain.Play();
        Claim(_claimDoubleAction);
    });
    glow = UIScreen::CreateModule<Splash>(_bgHolder, "GlowyBackground");
}

void DailyChallengePopup::Show(const DailyChallenge& dailyChallenge, PopupAction claimAction,
                               PopupAction claimDoubleAction) {
    Popup::Show(false, ModalState::ModalBlock);
    _backgroundSprite->SetAlpha(0);
    _mainContainer->SetActive(false);
    _claimButton->SetActive(false);
    _doubleUpButton->SetActive(false);
    // Stored before the fade starts, so a back press during the fade already claims with this
    // challenge's action.
    _claimAction = std::move(claimAction);
    _claimDoubleAction = std::move(claimDoubleAction);

    // Stops a fade left from an earlier Show; otherwise its end would fill the popup with the
    // earlier challenge.
    SafeInvoke(fadeIn, false);
    // The callback holds its own copy of the challenge, since the caller's object may be gone when
    // the half second is over. Progress is used directly as the alpha: 0.5 gives a half-opaque
    // background.
    fadeIn = ExtensionMethods::Delay(
        this, BACKGROUND_FADE_DURATION,
        [this, challenge = dailyChallenge] {
            // Cleared first, so that the next Show does not try to stop a fade that has already
            // ended.
            fadeIn = {};
            _mainContainer->SetActive(true);
            SetContainerUI(challenge);
            // Show hid both buttons and nothing else in this class activates them, so a button
            // left out of the list stays hidden.
            if (RewardedVideo::IsVideoAvailable()) {
                rewardbuttonHolders.Populate(std::vector{_claimButton, _doubleUpButton});
            } else {
                rewardbuttonHolders.Populate(std::vector{_claimButton});
            }
        },
        [this](float progress) { _backgroundSprite->SetAlpha(progress); });
}

void DailyChallengePopup::SetContainerUI(const DailyChallenge& dailyChallenge) {
    // The items arrive through a callback, which may outlast the popup; this reference is tested
    // there before any member is touched.
    const Ref<DailyChallengePopup> self = this;
    rewardHolders.PopulateRewards(
        dailyChallenge.rewards,
        [self, rewards = dailyChallenge.rewards](const std::vector<Ref<MysteryBoxItem>>& items) {
            if (!self) return;
            // Runs once the items exist, so that the renderer takes in the new ones.
            if (self->_renderer) self->_renderer->RefreshRenderers(true);
            for (const Ref<MysteryBoxItem>& item : items) {
                if (item) item->PlayIdle();
            }
            self->_rewardName->text = GetRewardName(rewards);
        });
}

std::string DailyChallengePopup::GetRewardName(const RewardItems& rewards) {
    // A player logged in to the social network gets one more of each.
    const bool loggedIn = SocialNetworkSdk::instance().isLoggedIn();
    // Changes the text only, not the reward itself: an Amount of 3 reads as "4" for a logged-in
    // player, while others see the reward's own formatting.
    return JoinRewardNames(rewards, [loggedIn](const RewardItem& reward) {
        return loggedIn ? std::to_string(reward.Amount + 1) : reward.GetAmountAsString();
    });
}

void DailyChallengePopup::OnBackPressed(bool /*removeFromStack*/) {
    // The argument is ignored and the base gets false; the close operation goes out through Claim
    // instead.
    Popup::OnBackPressed(false);
    Claim(_claimAction);
}

void DailyChallengePopup::Claim(const PopupAction& action) {
    SafeInvoke(action, CloseOperation());
}

void OtherPopUpManager::CreateDailyChallengePopup(const DailyChallenge& dailyChallenge,
                                                  PopupAction claim, PopupAction claimWithDouble) {
    Get<DailyChallengePopup>()->Show(dailyChallenge, ActionWrapper(std::move(claim)),
                                     ActionWrapper(std::move(claimWithDouble)));
}

}  // namespace gorath
