#pragma once

#include <memory>

#include "base/math/Color.h"
#include "base/math/Vector3.h"
#include "battle/match/results/GameOverData.h"
#include "screens/tutorial/GorathTokenCell.h"
#include "service/rewards/Rewards.h"
#include "tutorial/TutorialTokens.h"
#include "ui/framework/root/UIScreen.h"

namespace gorath {

class AlphaTween;
class AnimatedNumberLabel;
class AnimationClip;
class ClipPlayer;
class FancySpinningBackground;
class GameOverBanner;
class Label;
class PositionTween;
class ScaleTween;
class SpriteWidget;
class UILabelStylesData;
struct RewardBranch;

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
    static constexpr float DELAY_BETWEEN_CROSS_AND_SCALE = 0;
    static constexpr float SCALE_DURATION = 0.2f;
    static constexpr float DELAY_HEART_BEING_DISABLED = 0.3f;
    static constexpr float DELAY_BEFORE_FRAME_REVERESE = 0.3f;
    static constexpr const char* GORATH_TOKEN_ANIMATION_NAME = "Take 001";
    static constexpr const char* GORATH_TOKEN_ANIMATION_TIP =
        TutorialTokens::GORATH_TOKEN_ANIMATION_TIP;
    /// The start and end scale of a heart's cross.
    static constexpr Vector3 TWEEN_SCALE_FROM{2, 2, 2};
    static constexpr Vector3 TWEEN_SCALE_TO{1, 1, 1};

    void Init() override;
    /// Runs the whole screen for the match that has just ended.
    void SetUp(const GameOverData& gameOverData);
    void ContinueClick();
    /// Also hides the banner.
    void Hide() override;

    const TutorialTokens::Results& results() const { return plan; }
    const GorathTokenCell& cell() const { return *_gorathTokenCell; }
    /// The rival's token model in the cell, which carries the break clip.
    const Ref<GameObject>& tokenModel() const { return _gorathTokenAnimationObject; }
    /// Whether a tap is taken now.
    bool acceptsTap() const { return static_cast<bool>(ClickAction); }
    /// Whether the frame has yet to collapse.
    bool framePending() const { return _shouldAnimateFrameReverse; }

private:
    void SetExpandedUI(const GameOverData& gameOverData);
    void PlayWinOrDefeatSound(PlayerResult::GameStateType gameState);
    void StartIntro(bool won);
    void TriggerUIExpansion(const RewardBranch& rewardBranch);
    void AfterFrameExpanded();
    void BreakToken();
    void FinishSequence();
    void GenerateDefeatTip();
    void ShowTip();
    void AnimateHeartCross(int heart, float delay, Action<> callback);
    void FadeAndQuitTheMatch();
    /// Plays the frame's two tweens together, and calls back when the frame's own has finished.
    void PlayFrameTweens(bool forward, Action<> callback);
    /// Plays both coin tweens together from their beginning; calls back when the scale is in.
    void PlayCoinTweens(Action<> callback);
    Color DisabledTint() const;

    // Set on the template.
    Ref<GameObject> _closeScreenButton;
    Ref<Label> _lblTapToContinue;
    Ref<Label> _lblGoldEarned;
    Ref<AnimatedNumberLabel> _lblGoldEarnedValue;
    Ref<GameObject> _coinIcon;
    Ref<ScaleTween> coinTweenScale;
    Ref<AlphaTween> coinTweenAlpha;
    Ref<GameObject> _tipHolder;
    Ref<Label> _tipHeader;
    Ref<Label> _tipContent;
    Ref<SpriteWidget> _tipIcon;
    Ref<ClipPlayer> _animation;
    std::shared_ptr<AnimationClip> _gameOverIntro;
    std::shared_ptr<AnimationClip> _gameOverBounce;
    Ref<FancySpinningBackground> _fancyBg;
    Ref<PositionTween> containerTween;
    Ref<ScaleTween> frameResultTween;
    Ref<GameObject> _bannerParent;
    /// The rival's cell is copied from the template with as many hearts as the rival has matches.
    Ref<GameObject> _cellHolder;
    Ref<GameObject> _cellTemplate;
    /// The rivals' token models, by hero id.
    std::vector<Ref<GameObject>> gorathTokenModels;
    std::shared_ptr<UILabelStylesData> labelStylesData;

    Rewards currentRewards;
    Ref<GameOverBanner> banner;
    TutorialTokens::Results plan;
    Ref<GorathTokenCell> _gorathTokenCell;
    /// -1 for none.
    int _heartToAnimateOut = -1;
    Ref<GameObject> _gorathTokenAnimationObject;
    bool _shouldAnimateGorathToken = false;
    bool _shouldAnimateFrameReverse = true;
    Action<> ClickAction;
};

}  // namespace gorath
