/*
 * Sets up the results of one match, plays the opening, routes taps and leaves for the main menu.
 * SetUp takes over the match data and builds the banner, whose icon callback starts the intro; the
 * end of the intro branches into the stars for a win or a tip otherwise. Stages park their current
 * wait in a stop function, which SkipSequence completes and ClearThenNextFrame drops before going
 * on. Taps run through an ordered list of handlers, so the order in which they are added matters.
 * ContinueClick is the animated way out and Abandon the immediate one.
 */
#include "screens/results/GameOverScreen.h"

#include <algorithm>
#include <utility>

#include "app/GameManager.h"
#include "app/LoadSceneController.h"
#include "base/reflect/Fields.h"
#include "battle/match/connection/GorathConnector.h"
#include "battle/match/session/InGameEvents.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PointerListener.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/TouchArea.h"
#include "engine/widgets/WidgetTweens.h"
#include "foundation/SafeInvoke.h"
#include "foundation/sound/GorathAudioManager.h"
#include "foundation/text/Strings.h"
#include "gamedata/GameData.h"
#include "screens/results/GameOverBanner.h"
#include "screens/results/GameOverScreenStars.h"
#include "screens/results/RewardedVideo.h"
#include "screens/results/TournamentContainerSmall.h"
#include "screens/results/XpBarScript.h"
#include "service/LocalPlayerManager.h"
#include "ui/framework/UIController.h"
#include "ui/framework/mesh/UiMeshRenderer.h"
#include "ui/framework/popups/OtherPopUpManager.h"
#include "ui/framework/splashes/FancySpinningBackground.h"
#include "ui/framework/splashes/UiSplash.h"
#include "ui/framework/widgets/AnimatedNumberLabel.h"

namespace gorath {

namespace {

// A tap that completed a stage makes SkipSequence ignore further taps for this long.
constexpr double skipDebounceSeconds = 0.1;
constexpr float loopFadeSeconds = 0.5f;
constexpr float blackFadeSeconds = 0.5f;

const MainMenuAudio& Sounds() {
    return GorathAudioManager::GetMainMenuAudio();
}

}  // namespace

// Registers the template's fields under their names. State that the code fills at run time, such
// as `activeBpIcons`, `bpClipDatas` and the private members, is not listed.
void GameOverScreen::Describe(Fields<GameOverScreen>& fields) {
    fields.Base<UIScreen>();
    fields.Add("_tournamentContainerSmall", &GameOverScreen::_tournamentContainerSmall);
    fields.Add("_closeScreenButton", &GameOverScreen::_closeScreenButton);
    fields.Add("_lblTapToContinue", &GameOverScreen::_lblTapToContinue);
    fields.Add("bpIcons", &GameOverScreen::bpIcons);
    fields.Add("starHolders", &GameOverScreen::starHolders);
    fields.Add("coinTweenScale", &GameOverScreen::coinTweenScale);
    fields.Add("coinTweenAlpha", &GameOverScreen::coinTweenAlpha);
    fields.Add("_winstreakLabel", &GameOverScreen::_winstreakLabel);
    fields.Add("_winstreakTweenScale", &GameOverScreen::_winstreakTweenScale);
    fields.Add("_winstreakTweenAlpha", &GameOverScreen::_winstreakTweenAlpha);
    fields.Add("_lblGoldEarned", &GameOverScreen::_lblGoldEarned);
    fields.Add("_lblGoldEarnedValue", &GameOverScreen::_lblGoldEarnedValue);
    fields.Add("_lblTokenEarned", &GameOverScreen::_lblTokenEarned);
    fields.Add("_lblTokenEarnedValue", &GameOverScreen::_lblTokenEarnedValue);
    fields.Add("_lblMMREarned", &GameOverScreen::_lblMMREarned);
    fields.Add("_lblMMREarnedValue", &GameOverScreen::_lblMMREarnedValue);
    fields.Add("_tokenIcon", &GameOverScreen::_tokenIcon);
    fields.Add("_coinIcon", &GameOverScreen::_coinIcon);
    fields.Add("_MMRIcon", &GameOverScreen::_MMRIcon);
    fields.Add("_tipHolder", &GameOverScreen::_tipHolder);
    fields.Add("_tipContent", &GameOverScreen::_tipContent);
    fields.Add("_tipIcon", &GameOverScreen::_tipIcon);
    fields.Add("_doubleUpButton", &GameOverScreen::_doubleUpButton);
    fields.Add("_doubleUpButtonLabel", &GameOverScreen::_doubleUpButtonLabel);
    fields.Add("_animation", &GameOverScreen::_animation);
    fields.Add("_gameOverIntro", &GameOverScreen::_gameOverIntro);
    fields.Add("_gameOverBounce", &GameOverScreen::_gameOverBounce);
    fields.Add("_fancyBg", &GameOverScreen::_fancyBg);
    fields.Add("containerTween", &GameOverScreen::containerTween);
    fields.Add("frameResultTween", &GameOverScreen::frameResultTween);
    fields.Add("listHolderWidget", &GameOverScreen::listHolderWidget);
    fields.Add("listblocker", &GameOverScreen::listblocker);
    fields.Add("_bannerParent", &GameOverScreen::_bannerParent);
    fields.Add("xpbar", &GameOverScreen::xpbar);
    fields.Add("_levelUpModel", &GameOverScreen::_levelUpModel);
    fields.Add("_levelUpRewards", &GameOverScreen::_levelUpRewards);
    fields.Add("rewardMeshrenderer", &GameOverScreen::rewardMeshrenderer);
}
GORATH_REGISTER(GameOverScreen);

void GameOverScreen::Init() {
    UIScreen::Init();
    PointerListener::Of(*_closeScreenButton)->SetClick([this] { RunClickAction(); });
    _lblTapToContinue->text = Strings::Get("GAMEOVER_TAP_TO_CONTINUE");
    _lblGoldEarned->text = Strings::Get("GAME_OVER_SCREEN_GOLD_EARNED");
    // A clip that is missing, or whose name the player already knows, is passed over, so no clip
    // is added twice.
    for (const std::shared_ptr<AnimationClip>& clip : {_gameOverIntro, _gameOverBounce}) {
        if (clip && !_animation->FindState(clip->name)) _animation->AddClip(clip);
    }

    const MainMenuAudio& sounds = Sounds();
    bpClipDatas = {sounds.OnCountStar1, sounds.OnCountStar2, sounds.OnCountStar3};
    // The shorter list sets the limit: with five icons only the first three get a sound, and with
    // two the third clip goes unused.
    for (std::size_t index = 0; index < std::min(bpIcons.size(), bpClipDatas.size()); ++index)
        bpIcons[index]->audioData = bpClipDatas[index];

    _winstreakLabel->text.clear();
    // Added first so that it runs first on a tap: the present stage completes before any waiting
    // handler acts.
    AddClick(ClickHandler::Skip, [this] { SkipSequence(); });
}

// Resets all that the sequence will animate, then starts it through the banner's icon. The labels,
// stars and standings must be at their starting values by then, because the later stages count and
// fade from them.
void GameOverScreen::SetUp(GameOverData gameOverData) {
    _lblGoldEarned->text = Strings::Get("GAME_OVER_SCREEN_GOLD_EARNED");
    _lblTokenEarned->text = Strings::Get("GAME_OVER_SCREEN_TOKENS_EARNED");
    _lblMMREarned->text = Strings::Get("GAME_OVER_SCREEN_MMR_EARNED");

    const CoreGameAudio& battle = GorathAudioManager::GetCoreGameAudio();
    battle.battleMusic.Stop(0, 0);
    battle.ambience.Stop(0, 0);

    const LocalPlayer& player = *GameManager::PlayerProfile().Model;
    const GameData& design = *GameManager::PlayerProfile().GameData();
    // Started this early so that a video has time to load before the token row asks for one.
    if (player.TutorialCompleted) RewardedVideo::CacheWhenNoneIsReady();
    _fancyBg->SetBackground("GlowyBackground");

    _lblGoldEarnedValue->SetLabel(0);
    _lblTokenEarnedValue->SetLabel(0);
    // Gold and tokens count up from zero, but the rating row adds its change to the value set
    // here.
    _lblMMREarnedValue->SetLabel(player.MatchmakingRating);

    *_gameID = gameOverData.GameId;
    // Without rewards in the data, `currentRewards` keeps what it held, which on a fresh screen is
    // its default.
    if (gameOverData.Rewards) currentRewards = *gameOverData.Rewards;
    gameState = gameOverData.GameState;

    for (const Ref<GameOverScreenStars>& star : bpIcons) {
        star->sprite->SetEnabled(false);
        star->multiplier->SetEnabled(false);
        star->gameObject()->SetActive(false);
    }
    activeBpIcons = bpIcons;

    UpdateLevel(player.levels);
    xpbar->SetXpbar(design.GetCurrentlevelProgress(player.levels));

    // The standings show a copy of the player's entry, which the stars count up: the profile's own
    // record changes only with the service's next reply.
    Tournament shown = player.Tournament;
    // Copying the tournament copies only pointers to its players, so the player's own entry needs
    // a copy of its own. It is read through `you`, which must therefore be set by now.
    _shownEntry = std::make_shared<TournamenPlayer>(*player.Tournament.you);
    std::ranges::replace(shown.Players, player.Tournament.you, _shownEntry);
    // The list and `you` now point at the same copy, so a change made through `shownEntry` shows
    // in both.
    shown.you = _shownEntry;
    _tournamentContainerSmall->UpdateScrollData(shown);
    // The standings stay invisible until ExpandFrame fades them in.
    listHolderWidget->SetAlpha(0);
    listblocker->SetEnabled(true);

    PlayWinOrDefeatSound(gameState);
    const bool won = gameState == PlayerResult::GameStateType::Win;
    // Every state other than a win gets the defeat banner, in line with the sound chosen above and
    // the branch after the intro.
    banner = UIController::instance()->globalModuleManager->CreateGlobalModule<GameOverBanner>(
        _bannerParent, won ? "VictoryBanner" : "DefeatBanner");
    banner->Show({});
    _showDaily = won;

    // At zero scale the frame cannot be seen before StartIntro plays its clip, so the stars are
    // laid out unseen.
    _animation->gameObject()->transform()->SetLocalScale(Vector3::zero);
    GenerateStarsBasedOnRewards(currentRewards[RewardsListType::Battle]);
    _coinIcon->SetActive(false);
    _tokenIcon->SetActive(false);
    _tipHolder->SetActive(false);
    _MMRIcon->SetActive(false);

    // The intro waits for the banner's icon; `self` is tested because the screen may be gone when
    // the callback comes.
    banner->CreateGorathIcon(*player.SelectedGorath, [self = Ref(this)] {
        if (self) self->StartIntro();
    });
}

// Announces the screen, after the splash's forward play if the background has one and at once if
// not, so listeners hear of it either way. The intro runs alongside and does not wait for the
// splash.
void GameOverScreen::StartIntro() {
    if (const Ref<UiSplash> splash = _fancyBg->Background) {
        splash->PlayParallelForward(0, [] { InGameEvents::TriggerOnGameOverScreenShown(); });
    } else {
        InGameEvents::TriggerOnGameOverScreenShown();
    }
    _animation->Play();
    Sounds().OnGameOverScaleUp.Play();
    // The intro cannot be skipped: a tap during it finds no stop function.
    ExtensionMethods::Delay(this, _animation.get(), _gameOverIntro.get(), [this] {
        if (gameState == PlayerResult::GameStateType::Win) {
            TriggerBPStarsAnimation(currentRewards[RewardsListType::Battle]);
        } else {
            GenerateDefeatTip();
        }
    });
}

// Completes whatever the screen is waiting on. Time is unscaled, so the game's time scale does not
// stretch the debounce. A tap at 10.00 that completes something sets `LastClick` to 10.10, so one
// at 10.05 is ignored and one at 10.20 counts. A tap that finds nothing to complete starts no
// debounce.
void GameOverScreen::SkipSequence() {
    const double now = Time::unscaledTime();
    if (LastClick >= now) return;
    // Completing one wait may start another, which the same tap completes too: a tap while a
    // reward row appears also finishes its count. The loop ends at a step that leaves the stopper
    // empty, such as ClearThenNextFrame.
    while (CoroutineStopper) {
        LastClick = now + skipDebounceSeconds;
        // The member is emptied before the call, since the completion may store the next wait
        // there; clearing it afterwards would lose that wait.
        std::exchange(CoroutineStopper, {})(true);
    }
    while (CoroutineStopper2) {
        LastClick = now + skipDebounceSeconds;
        std::exchange(CoroutineStopper2, {})(true);
    }
}

// Closes the frame, fades to black and loads the main menu. Its handler is removed first, so a
// second tap cannot start the exit again.
void GameOverScreen::ContinueClick() {
    RemoveClick(ClickHandler::Continue);
    Sounds().OnGameOverVictoryLoop.Stop(loopFadeSeconds);
    Sounds().OnGameOverDefeatLoop.Stop(loopFadeSeconds);
    Sounds().OnGameOverScaleDown.Play();

    CoroutineStopper = ExtensionMethods::Delay(
        this, frameResultTween.get(), false,
        [this] {
            containerTween->Sample(0);
            // From here the callbacks capture the controller and not the screen, because clearing
            // the stack takes the screen away while they are still to run.
            ClearThenNextFrame([] {
                const Ref<UIController> ui = UIController::instance();
                ui->otherPopupManager->FadeUI(
                    blackFadeSeconds,
                    [ui](Action<> fadeBack) {
                        ui->ClearStack(true);
                        // The wait runs on the game manager, which does not depend on the cleared
                        // stack. The connection is cleaned up next, and only then is the scene
                        // loaded and `fadeBack` handed on to lift the black.
                        ExtensionMethods::Delay(
                            GameManager::instance(), Time::deltaTime(), [fadeBack] {
                                GorathConnector::instance()->CleanUp([fadeBack] {
                                    Scenes::Load("MainMenu");
                                    LoadSceneController::instance()->FinishGame(fadeBack);
                                });
                            });
                    },
                    {}, {}, Strings::Get("FADE_LOADING"));
            });
        },
        [this](float) { containerTween->Sample(frameResultTween->factor()); });
}

// Leaves without the closing tween or the fade. Nothing after ClearStack touches a member, so it
// does not matter if the screen is gone by then.
void GameOverScreen::Abandon() {
    Sounds().OnGameOverVictoryLoop.Stop(loopFadeSeconds);
    Sounds().OnGameOverDefeatLoop.Stop(loopFadeSeconds);
    // The sequence cannot go on, so nothing of it is left for the player to wait on.
    UIController::instance()->ClearStack(true);
    GorathConnector::instance()->CleanUp([] { Scenes::Load("MainMenu"); });
}

// The back key counts as a tap. The Skip handler has already run within RunClickAction, so the
// second SkipSequence matters for a wait that a later handler has just begun, such as
// ContinueClick's closing tween; if the first one completed something, the debounce makes this one
// return.
void GameOverScreen::OnBackPressed(bool /*removeFromStack*/) {
    UIScreen::OnBackPressed(false);
    RunClickAction();
    SkipSequence();
}

void GameOverScreen::Hide() {
    UIScreen::Hide();
    // There is no banner until SetUp has run.
    if (banner) banner->Hide();
}

// The loop goes on under the whole sequence until ContinueClick or Abandon fades it out.
void GameOverScreen::PlayWinOrDefeatSound(PlayerResult::GameStateType state) {
    if (state == PlayerResult::GameStateType::Win) {
        Sounds().OnGameOverVictory.Play();
        Sounds().OnGameOverVictoryLoop.Play();
    } else {
        Sounds().OnGameOverDefeat.Play();
        Sounds().OnGameOverDefeatLoop.Play();
    }
}

bool GameOverScreen::HasClickHandler(ClickHandler handler) const {
    return std::ranges::any_of(_clickAction,
                               [handler](const auto& entry) { return entry.first == handler; });
}

// Handlers are kept in the order added and duplicates are not filtered, so each one added needs
// its own RemoveClick.
void GameOverScreen::AddClick(ClickHandler handler, Action<> action) {
    _clickAction.emplace_back(handler, std::move(action));
}

// Removes the first match only, and does nothing when there is none. The token row relies on that:
// its finish step removes a handler that DoubleUpClicked may already have taken away.
void GameOverScreen::RemoveClick(ClickHandler handler) {
    const auto found =
        std::ranges::find(_clickAction, handler, &decltype(_clickAction)::value_type::first);
    if (found != _clickAction.end()) _clickAction.erase(found);
}

void GameOverScreen::RunClickAction() {
    // Like a multicast call: the handlers as they stand when the tap comes.
    const auto handlers = _clickAction;
    // Walking a copy lets a handler add or remove entries, itself included. One added during the
    // tap waits for the next tap, and one removed during it still runs this once.
    for (const auto& [handler, action] : handlers) SafeInvoke(action);
}

StopFunction GameOverScreen::NextFrame(Action<> callback) {
    if (!gameObject()->activeInHierarchy()) {
        SafeInvoke(callback);
        return {};
    }
    // The condition is false on its first check and true on the second, which makes the wait one
    // frame long.
    return ExtensionMethods::DelayUntilCondition(
        this, [first = true]() mutable { return !std::exchange(first, false); },
        std::move(callback));
}

// The old wait is dropped, not completed. It must go before the callback is scheduled: on a hidden
// screen NextFrame calls back at once, and clearing afterwards would erase a wait the callback had
// just stored.
void GameOverScreen::ClearThenNextFrame(Action<> callback) {
    CoroutineStopper = {};
    NextFrame(std::move(callback));
}

// Plays a scale tween in either direction with an optional alpha tween in step, which ends exactly
// at 1 or 0. The caller has to store the returned stop function if a tap should be able to
// complete it.
StopFunction GameOverScreen::PlayTween(Ref<ScaleTween> tween, bool forward,
                                       Ref<AlphaTween> follower, Action<> callback) {
    return ExtensionMethods::Delay(
        this, tween.get(), forward,
        [follower, forward, callback = std::move(callback)] {
            if (follower) follower->Sample(forward ? 1 : 0);
            SafeInvoke(callback);
        },
        [tween, follower](float) {
            if (follower) follower->Sample(tween->factor());
        });
}

void GameOverScreen::OnDestroy() {
    // The stop functions hold their waits' callbacks, which hold this screen's state.
    CoroutineStopper = {};
    // Emptied and not called, so that no completion starts a further stage while the screen is
    // being destroyed.
    CoroutineStopper2 = {};
    _clickAction.clear();
    tokenRowFinish = {};
    UIScreen::OnDestroy();
}

}  // namespace gorath
