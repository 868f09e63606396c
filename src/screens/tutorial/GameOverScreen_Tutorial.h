#pragma once

#include "battle/match/results/GameOverData.h"
#include "screens/tutorial/TokenCellView.h"
#include "service/rewards/Rewards.h"
#include "tutorial/TutorialTokens.h"
#include "ui/framework/root/UIScreen.h"

namespace gorath {

class AnimatedNumberLabel;
class GameOverBanner;
class Label;
class SpriteWidget;

/// The results of a tutorial match: the banner, the gold earned and the rival's token, whose next
/// heart a win crosses out; the last heart of a rival breaks its token. A defeat first shows a
/// gameplay tip. A tap then returns to the main menu.
class GameOverScreen_Tutorial : public UIScreen {
public:
    static void Describe(Fields<GameOverScreen_Tutorial>& fields);

    // Seconds of the animations.
    static constexpr float HEART_DELAY_BEFORE_ANIMATION = 0.3f;
    static constexpr float CROSS_DURATION_LEFT = 0.2f;
    static constexpr float CROSS_DURATION_RIGHT = 0.2f;
    static constexpr float SCALE_DURATION = 0.2f;
    static constexpr float DELAY_HEART_BEING_DISABLED = 0.3f;
    static constexpr float DELAY_BEFORE_FRAME_REVERESE = 0.3f;
    static constexpr float TOKEN_BREAK_DURATION = 0.8f;
    static constexpr float INTRO_DURATION = 0.4f;
    /// Before a tap is taken on the defeat's tip.
    static constexpr float TIP_TAP_DELAY = 1;

    void Init() override;
    /// Runs the whole screen for the match that has just ended.
    void SetUp(const GameOverData& gameOverData);
    void ContinueClick();
    /// Also hides the banner.
    void Hide() override;

    const TutorialTokens::Results& results() const { return plan; }
    const TokenCellView& cell() const { return _gorathTokenCell; }
    /// Whether a tap is taken now.
    bool acceptsTap() const { return static_cast<bool>(ClickAction); }

private:
    void SetExpandedUI(bool won);
    void StartIntro(bool won);
    void TriggerUIExpansion();
    void GenerateDefeatTip();
    void AnimateHeartCross(int heart, float delay, Action<> callback);
    void BreakToken(Action<> callback);
    void AcceptTap(Action<> action);
    void FadeAndQuitTheMatch();

    Ref<GameObject> _closeScreenButton;
    Ref<Label> _lblTapToContinue;
    Ref<Label> _lblGoldEarned;
    Ref<AnimatedNumberLabel> _lblGoldEarnedValue;
    Ref<GameObject> _goldLine;
    Ref<GameObject> _tipHolder;
    Ref<Label> _tipContent;
    Ref<GameObject> _bannerParent;
    Ref<GameObject> _frame;
    Ref<GameObject> _bgHolder;
    Ref<GameObject> _cellHolder;
    Ref<GameObject> _cellTemplate;

    Rewards currentRewards;
    Ref<GameOverBanner> banner;
    TutorialTokens::Results plan;
    TokenCellView _gorathTokenCell;
    Action<> ClickAction;
};

}  // namespace gorath
