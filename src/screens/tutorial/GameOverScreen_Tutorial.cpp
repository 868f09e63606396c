/*
 * Plays the results of a tutorial match as a chain of timed steps, each started by the end of the
 * one before. SetUp resets the screen, plans the token cell and asks for the banner's icon, whose
 * arrival starts the intro. A win goes on to the gold count, a defeat first shows a tip that waits
 * for a tap. The frame then expands, a heart may be crossed out and the token may break, before
 * FinishSequence lets the player tap to leave. ClickAction holds what a tap does at each point.
 */
#include "screens/tutorial/GameOverScreen_Tutorial.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/GameManager.h"
#include "app/LoadSceneController.h"
#include "base/reflect/Fields.h"
#include "battle/match/connection/GorathConnector.h"
#include "battle/match/session/InGameEvents.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PointerListener.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/WidgetTweens.h"
#include "foundation/SafeInvoke.h"
#include "foundation/flow/Delay.h"
#include "foundation/sound/GorathAudioManager.h"
#include "foundation/text/StringID.h"
#include "foundation/text/Strings.h"
#include "gamedata/GameData.h"
#include "screens/results/GameOverBanner.h"
#include "screens/tutorial/TokenCellLooks.h"
#include "service/LocalPlayerManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/UIController.h"
#include "ui/framework/assets/UIAbstractOrbIconController.h"
#include "ui/framework/assets/VAssetManager.h"
#include "ui/framework/labels/UILabelStylesData.h"
#include "ui/framework/popups/OtherPopUpManager.h"
#include "ui/framework/splashes/FancySpinningBackground.h"
#include "ui/framework/splashes/UiSplash.h"
#include "ui/framework/widgets/AnimatedNumberLabel.h"

namespace gorath {
namespace {

const LocalPlayer& Player() {
    return *GameManager::PlayerProfile().Model;
}

const MainMenuAudio& Sounds() {
    return GorathAudioManager::GetMainMenuAudio();
}

/// Before a tap is taken on the defeat's tip, once it is in.
constexpr float tipTapDelay = 1;
/// Before the coin line comes in, and after its count before the frame expands.
constexpr float coinLineDelay = 0.5f;
constexpr float frameExpandDelay = 1;
constexpr float loopFadeSeconds = 0.5f;
constexpr float blackFadeSeconds = 0.5f;

/// Between two colours as 8-bit channels.
Color Lerp8Bit(Color from, Color to, float t) {
    // Works on whole steps from 0 to 255, with t held within 0 and 1. From 1.0 to 0.5 at t 0.5 the
    // ends become 255 and 128, the middle 191.5 rounds to 192, and 192 / 255 comes back.
    const auto channel = [t](float a, float b) {
        const float from8 = std::round(a * 255), to8 = std::round(b * 255);
        return std::round(from8 + (to8 - from8) * std::clamp(t, 0.0f, 1.0f)) / 255;
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b),
            channel(from.a, to.a)};
}

}  // namespace

void GameOverScreen_Tutorial::Describe(Fields<GameOverScreen_Tutorial>& fields) {
    using S = GameOverScreen_Tutorial;
    fields.Base<UIScreen>();
    fields.Add("_closeScreenButton", &S::_closeScreenButton);
    fields.Add("_lblTapToContinue", &S::_lblTapToContinue);
    fields.Add("_lblGoldEarned", &S::_lblGoldEarned);
    fields.Add("_lblGoldEarnedValue", &S::_lblGoldEarnedValue);
    fields.Add("_coinIcon", &S::_coinIcon);
    fields.Add("coinTweenScale", &S::coinTweenScale);
    fields.Add("coinTweenAlpha", &S::coinTweenAlpha);
    fields.Add("_tipHolder", &S::_tipHolder);
    fields.Add("_tipHeader", &S::_tipHeader);
    fields.Add("_tipContent", &S::_tipContent);
    fields.Add("_tipIcon", &S::_tipIcon);
    fields.Add("_animation", &S::_animation);
    fields.Add("_gameOverIntro", &S::_gameOverIntro);
    fields.Add("_gameOverBounce", &S::_gameOverBounce);
    fields.Add("_fancyBg", &S::_fancyBg);
    fields.Add("containerTween", &S::containerTween);
    fields.Add("frameResultTween", &S::frameResultTween);
    fields.Add("_bannerParent", &S::_bannerParent);
    fields.Add("_cellHolder", &S::_cellHolder);
    fields.Add("_cellTemplate", &S::_cellTemplate);
    fields.Add("gorathTokenModels", &S::gorathTokenModels);
    fields.Add("labelStylesData", &S::labelStylesData);
}
GORATH_REGISTER(GameOverScreen_Tutorial);

void GameOverScreen_Tutorial::Init() {
    // The listener is set once and reads ClickAction at each click, so later steps change what a
    // tap does by assigning ClickAction alone.
    PointerListener::Of(*_closeScreenButton)->SetClick([this] { SafeInvoke(ClickAction); });
    _lblTapToContinue->text = Strings::Get(StringID::GAMEOVER_TAP_TO_CONTINUE);
    _lblGoldEarned->text = Strings::Get(StringID::GAME_OVER_SCREEN_GOLD_EARNED);
    for (const std::shared_ptr<AnimationClip>& clip : {_gameOverIntro, _gameOverBounce}) {
        if (clip && !_animation->FindState(clip->name)) _animation->AddClip(clip);
    }
    _cellTemplate->SetActive(false);
}

void GameOverScreen_Tutorial::SetUp(const GameOverData& gameOverData) {
    const CoreGameAudio& battle = GorathAudioManager::GetCoreGameAudio();
    battle.battleMusic.Stop(0, 0);
    battle.ambience.Stop(0, 0);
    _fancyBg->SetBackground("GlowyBackground");
    _closeScreenButton->SetActive(false);
    ClickAction = nullptr;
    _lblGoldEarnedValue->SetLabel(0);
    // Without rewards in the data, currentRewards keeps what it held before.
    if (gameOverData.Rewards) currentRewards = *gameOverData.Rewards;
    SetExpandedUI(gameOverData);
    PlayWinOrDefeatSound(gameOverData.GameState);

    const bool won = gameOverData.GameState == PlayerResult::GameStateType::Win;
    // A screen that is set up again lets the last showing's banner go.
    if (banner) banner->Hide();
    banner = UIController::instance()->globalModuleManager->CreateGlobalModule<GameOverBanner>(
        _bannerParent.get(), won ? "VictoryBanner" : "DefeatBanner");
    banner->Show({});

    coinTweenScale->ResetToBeginning();
    coinTweenScale->Sample(0);
    coinTweenAlpha->ResetToBeginning();
    coinTweenAlpha->Sample(0);
    _coinIcon->SetActive(false);
    _tipHolder->SetActive(false);
    _animation->gameObject()->transform()->SetLocalScale(Vector3::zero);
    // The results frame starts collapsed, so that its first expansion has somewhere to go from.
    frameResultTween->Sample(0);
    containerTween->Sample(0);
    // Set again for every showing, because BreakToken clears it once it has collapsed the frame
    // itself.
    _shouldAnimateFrameReverse = true;

    // The intro waits for the icon. The screen can be gone by the time it arrives, so the callback
    // tests self before using it.
    banner->CreateGorathIcon(*Player().SelectedGorath, [self = Ref(this), won] {
        if (self) self->StartIntro(won);
    });
}

void GameOverScreen_Tutorial::PlayWinOrDefeatSound(PlayerResult::GameStateType gameState) {
    if (gameState == PlayerResult::GameStateType::Win) {
        Sounds().OnGameOverVictory.Play();
        Sounds().OnGameOverVictoryLoop.Play();
    } else {
        Sounds().OnGameOverDefeat.Play();
        Sounds().OnGameOverDefeatLoop.Play();
    }
}

void GameOverScreen_Tutorial::StartIntro(bool won) {
    // The shown event is raised on both paths: after the splash if there is a background,
    // otherwise at once.
    if (const Ref<UiSplash> splash = _fancyBg->Background) {
        // The results cover the battle once the splash is in, and its cameras may stop drawing.
        splash->PlayParallelForward(0, [] { InGameEvents::TriggerOnGameOverScreenShown(); });
    } else {
        InGameEvents::TriggerOnGameOverScreenShown();
    }
    Sounds().OnGameOverScaleUp.Play();
    // What follows the intro, with or without a clip: a win heads for the gold, a defeat for its
    // tip, which leads to the gold afterwards.
    const auto next = [this, won] {
        if (won) return TriggerUIExpansion(currentRewards[RewardsListType::Battle]);
        GenerateDefeatTip();
    };
    if (!_gameOverIntro) return next();
    _animation->Play(_gameOverIntro->name);
    // A player that no longer exists counts as finished, so the wait cannot hang on it.
    ExtensionMethods::DelayUntilCondition(
        this, [player = _animation] { return !player || !player->isPlaying(); }, next);
}

void GameOverScreen_Tutorial::Hide() {
    UIScreen::Hide();
    if (banner) banner->Hide();
}

void GameOverScreen_Tutorial::SetExpandedUI(const GameOverData& gameOverData) {
    const bool won = gameOverData.GameState == PlayerResult::GameStateType::Win;
    plan = TutorialTokens::PlanResults(Player(), won, TutorialTokens::TutorialMatches());
    // A second SetUp would otherwise leave the previous cell in the holder beside the new one.
    if (_gorathTokenCell) Destroy(_gorathTokenCell->gameObject().get());
    // The cell's own mesh widget draws the model, so the model needs no mesh widget of its own.
    _gorathTokenCell =
        TokenCellLooks::Build(*_cellTemplate, *_cellHolder, plan.gorathID,
                              static_cast<int>(plan.hearts.size()), gorathTokenModels);
    TokenCellLooks::SetHearts(*_gorathTokenCell, plan.hearts, DisabledTint());
    TokenCellLooks::SetCross(*_gorathTokenCell, 0);
    TokenCellLooks::SetEnabled(*_gorathTokenCell, true);
    const Ref<GameObject>& holder = _gorathTokenCell->modelHolder;
    // The first child of the model holder is taken as the model. An empty or absent holder leaves
    // the reference null, and BreakToken then goes on without a clip.
    _gorathTokenAnimationObject = holder && holder->transform()->childCount() > 0
                                      ? holder->transform()->GetChild(0)->gameObject()
                                      : Ref<GameObject>();
    _heartToAnimateOut = plan.heartToAnimateOut;
    _shouldAnimateGorathToken = plan.breakToken;
}

Color GameOverScreen_Tutorial::DisabledTint() const {
    const UILabelStyleColorAndEffects* style =
        labelStylesData ? labelStylesData->GetColorAndEffectsStyle("Disabled") : nullptr;
    // Falls back to the built-in tint when the style data is unassigned or has no such style.
    return style ? style->ColorTint() : TokenCellLooks::disabledTint;
}

void GameOverScreen_Tutorial::PlayCoinTweens(Action<> callback) {
    coinTweenScale->ResetToBeginning();
    coinTweenAlpha->ResetToBeginning();
    // Both tweens run side by side, but the callback hangs on the scale alone. It fires when the
    // scale ends, even if the fade is still running.
    ExtensionMethods::Delay(this, coinTweenAlpha.get(), true);
    ExtensionMethods::Delay(this, coinTweenScale.get(), true, std::move(callback));
}

void GameOverScreen_Tutorial::PlayFrameTweens(bool forward, Action<> callback) {
    // The callback follows the result frame; the container's tween is not waited for. With forward
    // false the same pair collapses the frame.
    ExtensionMethods::Delay(this, containerTween.get(), forward);
    ExtensionMethods::Delay(this, frameResultTween.get(), forward, std::move(callback));
}

void GameOverScreen_Tutorial::TriggerUIExpansion(const RewardBranch& rewardBranch) {
    _coinIcon->SetActive(true);
    const int gold = rewardBranch.CurrencyRewardItems.at(GameCurrencyConstants::Gold);
    // The steps run in this order: 0.5 s pause, coin line, count from 0 to the gold, 1 s pause,
    // frame. Each is nested in the callback of the one before, so a step that does not report its
    // end holds up everything after it.
    ExtensionMethods::Delay(this, coinLineDelay, [this, gold] {
        Sounds().OnGameOverExpand.Play();
        PlayCoinTweens([this, gold] {
            Sounds().CountUpCoins.Play();
            _lblGoldEarnedValue->SetLabelAnimated(0, gold, [this] {
                Sounds().CountUpCoins.Stop();
                Sounds().CountUpCoinsEnd.Play();
                ExtensionMethods::Delay(this, frameExpandDelay, [this] {
                    PlayFrameTweens(true, [this] { AfterFrameExpanded(); });
                });
            });
        });
    });
}

void GameOverScreen_Tutorial::AfterFrameExpanded() {
    _coinIcon->SetActive(false);
    coinTweenAlpha->ResetToBeginning();
    coinTweenAlpha->Sample(0);
    // A negative index means the plan crosses no heart. The token does not break then either,
    // since the break is reached only through the heart's callback.
    if (_heartToAnimateOut < 0) return FinishSequence();
    AnimateHeartCross(_heartToAnimateOut, HEART_DELAY_BEFORE_ANIMATION, [this] {
        if (!_shouldAnimateGorathToken) return FinishSequence();
        BreakToken();
    });
}

void GameOverScreen_Tutorial::BreakToken() {
    if (_gorathTokenCell->glowSprite) _gorathTokenCell->glowSprite->SetActive(false);
    Sounds().OnGameOverTutorialTokenBreak.Play();
    const Ref<ClipPlayer> clips = _gorathTokenAnimationObject
                                      ? _gorathTokenAnimationObject->GetComponent<ClipPlayer>()
                                      : Ref<ClipPlayer>();
    if (clips) clips->Play(GORATH_TOKEN_ANIMATION_NAME);
    // Marked when the clip starts, not when it ends. The key joins the tip name and the token's
    // id, so each id is remembered on its own: id 3 adds a 3 to the name.
    GameManager::TutorialManager().MarkTutorialElementAsSeen(
        std::string(GORATH_TOKEN_ANIMATION_TIP) + std::to_string(_gorathTokenCell->gorathID));
    // With no token model, or no clip player on it, the condition holds at the first check and the
    // sequence goes on to the pause.
    ExtensionMethods::DelayUntilCondition(
        this, [clips] { return !clips || !clips->IsPlaying(GORATH_TOKEN_ANIMATION_NAME); },
        [this] {
            ExtensionMethods::Delay(this, DELAY_BEFORE_FRAME_REVERESE, [this] {
                Sounds().OnGameOverScaleDown.Play();
                PlayFrameTweens(false, [this] {
                    // The frame is collapsed already, so ContinueClick must not play the same
                    // tweens backwards a second time.
                    _shouldAnimateFrameReverse = false;
                    FinishSequence();
                });
            });
        });
}

void GameOverScreen_Tutorial::FinishSequence() {
    ClickAction = [this] { ContinueClick(); };
    _closeScreenButton->SetActive(true);
}

void GameOverScreen_Tutorial::AnimateHeartCross(int heart, float delay, Action<> callback) {
    // heart has to be a valid index into the cell's hearts, so the caller sorts out the negative
    // value first.
    const GorathTokenCell::HeartGorathTokenCell& view =
        _gorathTokenCell->tokenHearts.at(static_cast<std::size_t>(heart));
    const Ref<ScaleTween> tween = view.crossTweenScale;
    tween->duration = SCALE_DURATION;
    tween->from = TWEEN_SCALE_FROM;
    tween->to = TWEEN_SCALE_TO;
    // Emptied before the cross is switched on, or strokes left full from an earlier run could
    // show.
    view.leftCrosSprite->fillAmount = 0;
    view.rightCrossSprite->fillAmount = 0;
    view.crossUIWidget->SetActive(true);
    view.crossUIWidget->transform()->SetLocalScale(TWEEN_SCALE_FROM);
    Sounds().StoryframeGorathTokenCrossed.Play();
    const Color target = DisabledTint();

    // The steps below are built back to front, since each captures the one that follows it. They
    // run as delay, left stroke, right stroke, scale, icon fade, callback. The sprites are copied
    // into references of their own because the callbacks outlive this call.
    const Ref<SpriteWidget> left = view.leftCrosSprite;
    const Ref<SpriteWidget> right = view.rightCrossSprite;
    const Ref<SpriteWidget> icon = view.heartIcon;
    const auto fadeIcon = [this, icon, target, callback] {
        ExtensionMethods::Delay(
            this, DELAY_HEART_BEING_DISABLED,
            [icon, target, callback] {
                icon->color = target;
                SafeInvoke(callback);
            },
            [icon, target](float progress) {
                icon->color = Lerp8Bit(Color::white, target, progress);
            });
    };
    // The scale waits at least for the next frame, even when the pause between is none.
    const auto scale = [this, tween, fadeIcon] {
        const auto play = [this, tween, fadeIcon] {
            ExtensionMethods::Delay(this, tween.get(), true, fadeIcon);
        };
        if (DELAY_BETWEEN_CROSS_AND_SCALE > 0) {
            ExtensionMethods::Delay(this, DELAY_BETWEEN_CROSS_AND_SCALE, play);
        } else {
            // The first check swaps first to false and answers no, the second answers yes. The
            // lambda is mutable because it changes its own copy of the flag.
            ExtensionMethods::DelayUntilCondition(
                this, [first = true]() mutable { return !std::exchange(first, false); }, play);
        }
    };
    const auto rightStroke = [this, right, scale] {
        ExtensionMethods::Delay(this, CROSS_DURATION_RIGHT, scale,
                                [right](float progress) { right->fillAmount = progress; });
    };
    ExtensionMethods::Delay(this, delay, [this, left, rightStroke] {
        ExtensionMethods::Delay(this, CROSS_DURATION_LEFT, rightStroke,
                                [left](float progress) { left->fillAmount = progress; });
    });
}

void GameOverScreen_Tutorial::GenerateDefeatTip() {
    const GameData& design = *GameManager::PlayerProfile().GameData();
    // Without tips there is nothing to show before the gold.
    if (design.GameTips.empty()) return TriggerUIExpansion(currentRewards[RewardsListType::Battle]);
    // The count is passed as the upper bound and must stay out of the draw: with 3 tips the index
    // may be 0, 1 or 2.
    const GameplayTips tip =
        design.GameTips.at(Random::Range(0, static_cast<int>(design.GameTips.size())));
    const auto hero = std::ranges::find_if(design.Goraths, [&tip](const auto& gorath) {
        return gorath->gorathData->ID == tip.gorathId;
    });
    VAssetManager::IconFilter filter{.iconType = tip.iconType};
    // A tip whose gorathId matches no entry is still used; the icon is then filtered by type
    // alone.
    if (hero != design.Goraths.end()) filter.gorathData = (*hero)->gorathData;
    const Ref<GameOverScreen_Tutorial> self = this;
    VAssetManager::GetAssets([&](VAssetManager& assets) {
        assets.GetFilteredIcon(filter, [self, tip](UIAbstractOrbIconController* icons) {
            if (!self) return;
            // No icon set means an empty sprite, and the tip still appears. The sequence depends
            // on that, as ShowTip holds the way on to the gold.
            self->_tipIcon->sprite = icons ? icons->GetSprite(tip.iconIndex) : nullptr;
            self->_tipContent->text = tip.LocalizedTip();
            self->ShowTip();
        });
    });
}

void GameOverScreen_Tutorial::ShowTip() {
    _tipHolder->SetActive(true);
    // A tap counts only after the coin tweens and a further second. It then plays the fade alone
    // backwards and hides the tip before the gold starts, since the coin line uses the same
    // tweens.
    PlayCoinTweens([this] {
        ExtensionMethods::Delay(this, tipTapDelay, [this] {
            ClickAction = [this] {
                ClickAction = nullptr;
                _closeScreenButton->SetActive(false);
                ExtensionMethods::Delay(this, coinTweenAlpha.get(), false, [this] {
                    _tipHolder->SetActive(false);
                    TriggerUIExpansion(currentRewards[RewardsListType::Battle]);
                });
            };
            _closeScreenButton->SetActive(true);
        });
    });
}

void GameOverScreen_Tutorial::ContinueClick() {
    // A second tap must not start the exit again.
    ClickAction = nullptr;
    _closeScreenButton->SetActive(false);
    // Both loops are stopped, as this method is not told whether the match was won.
    Sounds().OnGameOverVictoryLoop.Stop(loopFadeSeconds);
    Sounds().OnGameOverDefeatLoop.Stop(loopFadeSeconds);
    if (!_shouldAnimateFrameReverse) return FadeAndQuitTheMatch();
    Sounds().OnGameOverScaleDown.Play();
    PlayFrameTweens(false, [this] { FadeAndQuitTheMatch(); });
}

void GameOverScreen_Tutorial::FadeAndQuitTheMatch() {
    const Ref<UIController> ui = UIController::instance();
    ui->otherPopupManager->FadeUI(
        blackFadeSeconds,
        [ui](Action<> uncover) {
            ui->ClearStack(true);
            // This screen is gone by now, so the wait runs on the application root.
            ExtensionMethods::Delay(GameManager::instance(), Time::deltaTime(), [uncover] {
                // The connection is cleaned up before the menu scene loads, and uncover travels
                // down the chain until it is handed to FinishGame.
                GorathConnector::instance()->CleanUp([uncover] {
                    Scenes::Load("MainMenu");
                    LoadSceneController::instance()->FinishGame(uncover);
                });
            });
        },
        {}, {}, Strings::Get(StringID::FADE_LOADING));
}

}  // namespace gorath
