#include "screens/tutorial/GameOverScreen_Tutorial.h"

#include <random>
#include <utility>

#include "app/GameManager.h"
#include "app/LoadSceneController.h"
#include "base/reflect/Fields.h"
#include "battle/match/connection/GorathConnector.h"
#include "battle/match/session/InGameEvents.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PointerListener.h"
#include "engine/widgets/SpriteWidget.h"
#include "foundation/SafeInvoke.h"
#include "foundation/flow/Delay.h"
#include "foundation/sound/GorathAudioManager.h"
#include "foundation/text/StringID.h"
#include "foundation/text/Strings.h"
#include "gamedata/GameData.h"
#include "gamedata/InterfaceStaticData.h"
#include "screens/results/GameOverBanner.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/UIController.h"
#include "ui/framework/splashes/Splash.h"
#include "ui/framework/widgets/AnimatedNumberLabel.h"

namespace gorath {
namespace {

using TutorialTokens::Heart;

const LocalPlayer& Player() {
    return *GameManager::PlayerProfile().Model;
}

void SetScale(GameObject& object, float size) {
    object.transform()->SetLocalScale({size, size, size});
}

}  // namespace

void GameOverScreen_Tutorial::Describe(Fields<GameOverScreen_Tutorial>& fields) {
    fields.Base<UIScreen>();
    fields.Add("_closeScreenButton", &GameOverScreen_Tutorial::_closeScreenButton);
    fields.Add("_lblTapToContinue", &GameOverScreen_Tutorial::_lblTapToContinue);
    fields.Add("_lblGoldEarned", &GameOverScreen_Tutorial::_lblGoldEarned);
    fields.Add("_lblGoldEarnedValue", &GameOverScreen_Tutorial::_lblGoldEarnedValue);
    fields.Add("_goldLine", &GameOverScreen_Tutorial::_goldLine);
    fields.Add("_tipHolder", &GameOverScreen_Tutorial::_tipHolder);
    fields.Add("_tipContent", &GameOverScreen_Tutorial::_tipContent);
    fields.Add("_bannerParent", &GameOverScreen_Tutorial::_bannerParent);
    fields.Add("_frame", &GameOverScreen_Tutorial::_frame);
    fields.Add("_bgHolder", &GameOverScreen_Tutorial::_bgHolder);
    fields.Add("_cellHolder", &GameOverScreen_Tutorial::_cellHolder);
    fields.Add("_cellTemplate", &GameOverScreen_Tutorial::_cellTemplate);
}
GORATH_REGISTER(GameOverScreen_Tutorial);

void GameOverScreen_Tutorial::Init() {
    PointerListener::Of(*_closeScreenButton)->SetClick([this] {
        if (ClickAction) std::exchange(ClickAction, nullptr)();
    });
    _lblTapToContinue->text = Strings::Get(StringID::GAMEOVER_TAP_TO_CONTINUE);
    _lblGoldEarned->text = Strings::Get(StringID::GAME_OVER_SCREEN_GOLD_EARNED);
    CreateModule<Splash>(_bgHolder, "GlowyBackground");
    _cellTemplate->SetActive(false);
}

void GameOverScreen_Tutorial::SetUp(const GameOverData& gameOverData) {
    const CoreGameAudio& battle = GorathAudioManager::GetCoreGameAudio();
    battle.battleMusic.Stop();
    battle.ambience.Stop();
    _closeScreenButton->SetActive(false);
    ClickAction = nullptr;
    _lblGoldEarnedValue->SetLabel(0);
    if (gameOverData.Rewards) currentRewards = *gameOverData.Rewards;
    const bool won = gameOverData.GameState == PlayerResult::GameStateType::Win;
    SetExpandedUI(won);

    const MainMenuAudio& audio = GorathAudioManager::GetMainMenuAudio();
    (won ? audio.OnGameOverVictory : audio.OnGameOverDefeat).Play();
    (won ? audio.OnGameOverVictoryLoop : audio.OnGameOverDefeatLoop).Play();
    if (banner) banner->Hide();
    banner = UIController::instance()->globalModuleManager->CreateGlobalModule<GameOverBanner>(
        _bannerParent.get(), won ? "VictoryBanner" : "DefeatBanner");
    banner->Show({});
    _goldLine->SetActive(false);
    _tipHolder->SetActive(false);
    SetScale(*_frame, 0);
    // The intro waits for the player's hero on the banner.
    banner->CreateGorathIcon(*Player().SelectedGorath, [self = Ref(this), won] {
        if (self) self->StartIntro(won);
    });
}

void GameOverScreen_Tutorial::StartIntro(bool won) {
    GorathAudioManager::GetMainMenuAudio().OnGameOverScaleUp.Play();
    ExtensionMethods::Delay(
        this, INTRO_DURATION,
        [this, won] {
            SetScale(*_frame, 1);
            // The results cover the battle now, whose cameras may stop drawing it.
            InGameEvents::TriggerOnGameOverScreenShown();
            if (won) return TriggerUIExpansion();
            GenerateDefeatTip();
        },
        [this](float progress) { SetScale(*_frame, progress); });
}

void GameOverScreen_Tutorial::Hide() {
    UIScreen::Hide();
    if (banner) banner->Hide();
}

void GameOverScreen_Tutorial::SetExpandedUI(bool won) {
    plan = TutorialTokens::PlanResults(Player(), won, TutorialTokens::TutorialMatches());
    if (_gorathTokenCell.root) Destroy(_gorathTokenCell.root.get());
    _gorathTokenCell = TokenCellView::Create(*_cellTemplate, *_cellHolder, plan.gorathID,
                                             static_cast<int>(plan.hearts.size()));
    _gorathTokenCell.SetHearts(plan.hearts);
    _gorathTokenCell.SetCross(0);
    _gorathTokenCell.SetEnabled(true);
}

void GameOverScreen_Tutorial::TriggerUIExpansion() {
    const MainMenuAudio& audio = GorathAudioManager::GetMainMenuAudio();
    _goldLine->SetActive(true);
    audio.OnGameOverExpand.Play();
    audio.CountUpCoins.Play();
    const int gold =
        currentRewards[RewardsListType::Battle].CurrencyRewardItems.at(GameCurrencyConstants::Gold);
    _lblGoldEarnedValue->SetLabelAnimated(0, gold, [this] {
        const MainMenuAudio& sounds = GorathAudioManager::GetMainMenuAudio();
        sounds.CountUpCoins.Stop();
        sounds.CountUpCoinsEnd.Play();
        const auto finish = [this] { AcceptTap([this] { ContinueClick(); }); };
        if (plan.heartToAnimateOut < 0) return finish();
        AnimateHeartCross(plan.heartToAnimateOut, HEART_DELAY_BEFORE_ANIMATION, [this, finish] {
            if (!plan.breakToken) return finish();
            BreakToken(finish);
        });
    });
}

void GameOverScreen_Tutorial::AnimateHeartCross(int heart, float delay, Action<> callback) {
    const TokenCellView::HeartView& view =
        _gorathTokenCell.hearts.at(static_cast<std::size_t>(heart));
    GorathAudioManager::GetMainMenuAudio().StoryframeGorathTokenCrossed.Play();
    const Ref<GameObject> cross = view.cross;
    const Ref<SpriteWidget> icon = view.icon;
    ExtensionMethods::Delay(this, delay, [this, cross, icon, callback] {
        cross->SetActive(true);
        const float strokes = CROSS_DURATION_LEFT + CROSS_DURATION_RIGHT + SCALE_DURATION;
        ExtensionMethods::Delay(
            this, strokes,
            [this, cross, icon, callback] {
                SetScale(*cross, 1);
                ExtensionMethods::Delay(this, DELAY_HEART_BEING_DISABLED, callback,
                                        [icon](float progress) {
                                            const float shade = 1 - progress * (1 - 122 / 255.0f);
                                            icon->color = {shade, shade, shade, 1};
                                        });
            },
            [cross](float progress) { SetScale(*cross, 2 - progress); });
    });
}

void GameOverScreen_Tutorial::BreakToken(Action<> callback) {
    _gorathTokenCell.glow->SetActive(false);
    GorathAudioManager::GetMainMenuAudio().OnGameOverTutorialTokenBreak.Play();
    GameManager::TutorialManager().MarkTutorialElementAsSeen(
        TutorialTokens::GORATH_TOKEN_ANIMATION_TIP + std::to_string(plan.gorathID));
    const Ref<Widget> token = _gorathTokenCell.token;
    ExtensionMethods::Delay(this, TOKEN_BREAK_DURATION + DELAY_BEFORE_FRAME_REVERESE, callback,
                            [token](float progress) {
                                const float size = 1 + 0.4f * progress;
                                token->transform()->SetLocalScale({size, size, 1});
                                token->SetAlpha(1 - progress);
                            });
}

void GameOverScreen_Tutorial::GenerateDefeatTip() {
    const auto& tips = GameManager::instance()->GameData->GameTips;
    if (!tips.empty()) {
        static std::mt19937 random{std::random_device{}()};
        std::uniform_int_distribution<std::size_t> pick(0, tips.size() - 1);
        _tipContent->text = tips[pick(random)].LocalizedTip();
    }
    _tipHolder->SetActive(true);
    ExtensionMethods::Delay(this, TIP_TAP_DELAY, [this] {
        AcceptTap([this] {
            _tipHolder->SetActive(false);
            TriggerUIExpansion();
        });
    });
}

void GameOverScreen_Tutorial::AcceptTap(Action<> action) {
    ClickAction = [this, action] {
        _closeScreenButton->SetActive(false);
        SafeInvoke(action);
    };
    _closeScreenButton->SetActive(true);
}

void GameOverScreen_Tutorial::ContinueClick() {
    const MainMenuAudio& audio = GorathAudioManager::GetMainMenuAudio();
    audio.OnGameOverVictoryLoop.Stop(0.5f);
    audio.OnGameOverDefeatLoop.Stop(0.5f);
    FadeAndQuitTheMatch();
}

void GameOverScreen_Tutorial::FadeAndQuitTheMatch() {
    const Ref<UIController> ui = UIController::instance();
    ui->otherPopupManager->FadeUI(
        0.5f,
        [ui](Action<> uncover) {
            ui->ClearStack(true);
            // This screen is gone by now, so the wait runs on the application root.
            ExtensionMethods::Delay(GameManager::instance(), Time::deltaTime(), [uncover] {
                GorathConnector::instance()->CleanUp([uncover] {
                    Scenes::Load("MainMenu");
                    LoadSceneController::instance()->FinishGame(uncover);
                });
            });
        },
        {}, {}, Strings::Get(StringID::FADE_LOADING));
}

}  // namespace gorath
