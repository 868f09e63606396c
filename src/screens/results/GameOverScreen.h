#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "base/codec/Guid.h"
#include "battle/match/results/GameOverData.h"
#include "foundation/flow/Delay.h"
#include "foundation/sound/AudioClipData.h"
#include "gamedata/meta/LevelUpData.h"
#include "service/rewards/Rewards.h"
#include "ui/framework/layout/ListOfGameObjectList.h"
#include "ui/framework/root/UIScreen.h"

namespace gorath {

class AlphaTween;
class AnimationClip;
class AnimatedNumberLabel;
class ClipPlayer;
class DownloadResult;
class FancySpinningBackground;
class GameOverBanner;
class GameOverScreenStars;
class Label;
class PositionTween;
class ScaleTween;
class SpriteWidget;
class TouchArea;
class TournamentContainerSmall;
class Widget;
class UiMeshRenderer;
class XpBarScript;
struct LocalPlayer;
struct TournamenPlayer;

/// The results of a match: the banner, the battle-point stars that fly into the standings, the
/// rating, gold and tokens counted up, the experience bar and the level, and the daily challenge.
///
/// The stages run one after another. The wait that a stage is in keeps its stop function in
/// `CoroutineStopper` (the parallel line of text in `CoroutineStopper2`), so a tap completes the
/// present stage at once; steps that wait for the player are handlers on `_clickAction`. Once the
/// sequence has ended, the next tap leaves for the main menu.
class GameOverScreen : public UIScreen {
public:
    static void Describe(Fields<GameOverScreen>& fields);

    void Init() override;
    void Hide() override;
    void OnBackPressed(bool removeFromStack) override;

    /// Fills the screen and starts the sequence; once per match, right after the push.
    void SetUp(GameOverData gameOverData);
    void SkipSequence();
    void ContinueClick();
    void PlayWinOrDefeatSound(PlayerResult::GameStateType gameState);

    // The stars.
    void GenerateStarsBasedOnRewards(const RewardBranch& rewards);
    void GenerateDefeatTip();
    void TriggerBPStarsAnimation(const RewardBranch& rewards);
    StopFunction DisplayWinstreakString(const std::string& text, Action<> callback);
    void TriggerMultiplierIfAny(const RewardBranch& rewards);
    void TriggerMoveStars(const RewardBranch& rewards);

    // The counted rewards, the level and what follows.
    void TriggerUIExpansion(const RewardBranch& rewards);
    void CountXp(const Rewards& rewards);
    void UpdateLevel(const PlayerLevels& levels);
    /// Fades the level's light in over `duration`, hands `OnFadeIn` the release that fades it out,
    /// and calls `onFadeOut` at the end. It always plays in full.
    void Flash(float duration, Action<Action<>> OnFadeIn, Action<> onFadeOut);

    /// Where each tap goes. `SkipSequence` is always first.
    enum class ClickHandler { Skip, DefeatTip, TokenRow, Continue };

    bool HasClickHandler(ClickHandler handler) const;
    bool showsDaily() const { return _showDaily; }
    /// The standings' copy of the player's entry, which the stars count up.
    const std::shared_ptr<TournamenPlayer>& shownEntry() const { return _shownEntry; }

    // Set on the template.
    Ref<TournamentContainerSmall> _tournamentContainerSmall;
    Ref<GameObject> _closeScreenButton;
    Ref<Label> _lblTapToContinue;
    std::vector<Ref<GameOverScreenStars>> bpIcons;
    ListOfGameObjectList starHolders;
    Ref<ScaleTween> coinTweenScale;
    Ref<AlphaTween> coinTweenAlpha;
    Ref<Label> _winstreakLabel;
    Ref<ScaleTween> _winstreakTweenScale;
    Ref<AlphaTween> _winstreakTweenAlpha;
    Ref<Label> _lblGoldEarned, _lblTokenEarned, _lblMMREarned;
    Ref<AnimatedNumberLabel> _lblGoldEarnedValue, _lblTokenEarnedValue, _lblMMREarnedValue;
    Ref<GameObject> _tokenIcon, _coinIcon, _MMRIcon;
    Ref<GameObject> _tipHolder;
    Ref<Label> _tipContent;
    Ref<SpriteWidget> _tipIcon;
    Ref<GameObject> _doubleUpButton;
    Ref<Label> _doubleUpButtonLabel;
    /// Plays the results frame's clips: the intro, and the bounce after each star.
    Ref<ClipPlayer> _animation;
    std::shared_ptr<AnimationClip> _gameOverIntro;
    std::shared_ptr<AnimationClip> _gameOverBounce;
    Ref<FancySpinningBackground> _fancyBg;
    Ref<PositionTween> containerTween;
    Ref<PositionTween> frameResultTween;
    Ref<Widget> listHolderWidget;
    Ref<TouchArea> listblocker;
    Ref<GameObject> _bannerParent;
    Ref<XpBarScript> xpbar;
    /// The level badge, and the next level's rewards, as models standing still.
    ListOfGameObjectList _levelUpModel;
    ListOfGameObjectList _levelUpRewards;
    /// Draws them both; the flash at a level change is a tint of its models.
    Ref<UiMeshRenderer> rewardMeshrenderer;

    std::vector<Ref<GameOverScreenStars>> activeBpIcons;
    std::vector<AudioClipData> bpClipDatas;

private:
    friend class GameOverRewardRows;

    void OnDestroy() override;

    void StartIntro();
    void AddClick(ClickHandler handler, Action<> action);
    void RemoveClick(ClickHandler handler);
    void RunClickAction();
    /// A wait of one rendered frame; at once on a hidden screen.
    StopFunction NextFrame(Action<> callback);
    /// Clears `CoroutineStopper`, and goes on a frame later.
    void ClearThenNextFrame(Action<> callback);
    StopFunction PlayTween(Ref<ScaleTween> tween, bool forward, Ref<AlphaTween> follower,
                           Action<> callback);

    // The steps of the star stages.
    void StarStep(std::size_t index, int amount, Action<> done);
    void Flights(std::size_t star, int flightsLeft, const Ref<GameObject>& copy, Action<> done);

    // The rows and the claims.
    void RowAppear(const Ref<GameObject>& row, Action<> done);
    void RowHide(const Ref<GameObject>& row, Action<> done);
    /// Either sound may be null.
    void CountRow(const Ref<AnimatedNumberLabel>& counter, int from, int to,
                  const AudioClipData* sound, const AudioClipData* endSound, Action<> done);
    void TokenRow(int tokens, Action<> done);
    void DoubleUpClicked();
    void ClaimDoubleUp();
    void ExpandFrame();
    void AfterCount(const PlayerLevels& levels);
    void OfferDailyChallenge(Action<> done);
    void ClaimDailyChallenge(bool withVideo, Action<> done);
    /// The sequence cannot go on after this reply: back to the main menu, without the loader.
    void Abandon();

    Rewards currentRewards;
    std::shared_ptr<Guid> _gameID = std::make_shared<Guid>();
    PlayerResult::GameStateType gameState = PlayerResult::GameStateType::Lose;
    Ref<GameOverBanner> banner;
    bool _showDaily = false;
    /// The daily challenge is offered once a screen.
    bool dailyOffered = false;
    /// The double-up is offered once a match.
    bool doubleUpOffered = false;
    /// The end of the skip's debounce, in unscaled seconds of the game.
    double LastClick = -1e9;
    StopFunction CoroutineStopper;
    StopFunction CoroutineStopper2;
    std::vector<std::pair<ClickHandler, Action<>>> _clickAction;
    /// The token row's finish step, while the double-up is on offer or being claimed.
    Action<> tokenRowFinish;
    bool tokenRowFinished = false;
    int tokensShown = 0;
    int tokenReward = 0;
    std::shared_ptr<TournamenPlayer> _shownEntry;
    /// The levels after this match's experience, for the steps after the count.
    PlayerLevels levelsAfter;
    /// The kind of level that the player was climbing when the count began: the celebration names
    /// the level that this kind reached, even when the count ran past the last normal level.
    ExperienceType countedType = ExperienceType::Normal;
};

}  // namespace gorath
