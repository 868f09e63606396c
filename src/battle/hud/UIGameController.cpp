/*
 * Runs the battle's HUD from loading to the end of the match. Init loads the icons, OnGameInit
 * starts a timed reveal, OnGameStart brings in the remaining controls, and OnGameEnd clears them
 * away. The long steps are tasks that wait across frames, so their order is kept by the awaits
 * inside them. Developer mode skips the staged parts of the reveal, and tutorial rules can hold
 * back single parts.
 */
#include "battle/hud/UIGameController.h"

#include "base/reflect/Fields.h"
#include "battle/hud/HudTools.h"
#include "battle/hud/InterfaceIngame.h"
#include "battle/hud/chrome/UIDialogBoxController.h"
#include "battle/hud/chrome/UIMatchMakingRatingController.h"
#include "battle/hud/chrome/UISurrenderButtonController.h"
#include "battle/hud/chrome/UIUserNameController.h"
#include "battle/hud/emotes/UIEmotesPanelController.h"
#include "battle/hud/hand/UIOrbPanelController.h"
#include "battle/hud/mana/UIManaBarController.h"
#include "battle/hud/specials/UISpecialOrbController.h"
#include "battle/hud/village/UICannonManager.h"
#include "battle/hud/village/UIPizzaHPController.h"
#include "battle/match/connection/GorathConnector.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/session/GameSceneController.h"
#include "battle/match/session/TimeManager.h"
#include "battle/simulation/players/PlayerStatType.h"
#include "battle/simulation/players/PlayerStatsEntity.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/LayoutRect.h"
#include "engine/canvas/Text.h"
#include "engine/render/Camera.h"
#include "foundation/config/Globals.h"
#include "foundation/text/StringID.h"
#include "foundation/text/Strings.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/tuning/CoreGameSettingsData.h"
#include "tutorial/UICoreGameTutorialController.h"
#include "tutorial/records/TutorialRuleData.h"

namespace gorath {
namespace {

/// The special orbs arrive this long before the camera has flown in.
constexpr float revealLead = 1.5f;

}  // namespace

// Lists the references that nothing in this class assigns. The members left out, such as the
// cached components, the locale table and the reveal handle, are filled by the code at run time.
void UIGameController::Describe(Fields<UIGameController>& fields) {
    fields.Base<Component>();
    fields.Add("orbPanelController", &UIGameController::orbPanelController);
    fields.Add("_uiCannonManager", &UIGameController::_uiCannonManager);
    fields.Add("surrenderButton", &UIGameController::surrenderButton);
    fields.Add("_opponentSurrenderedGameObejct", &UIGameController::_opponentSurrenderedGameObejct);
    fields.Add("emotesPanel", &UIGameController::emotesPanel);
    fields.Add("dialogBoxController", &UIGameController::dialogBoxController);
    fields.Add("manaPotionButton", &UIGameController::manaPotionButton);
    fields.Add("gorathPowerButton", &UIGameController::gorathPowerButton);
    fields.Add("attemptToReconnectToPlayerScreen",
               &UIGameController::attemptToReconnectToPlayerScreen);
    fields.Add("textAiIndicator", &UIGameController::textAiIndicator);
    fields.Add("textAttemptToReconnectToPlayer", &UIGameController::textAttemptToReconnectToPlayer);
    fields.Add("localUsername", &UIGameController::localUsername);
    fields.Add("remoteUsername", &UIGameController::remoteUsername);
    fields.Add("localMatchMakingRating", &UIGameController::localMatchMakingRating);
    fields.Add("remoteMatchMakingRating", &UIGameController::remoteMatchMakingRating);
    fields.Add("uiCamera", &UIGameController::uiCamera);
}
GORATH_REGISTER(UIGameController);

void UIGameController::Init() {
    StartTask(CoInit());
}

Task UIGameController::CoInit() {
    uiCamera->eventMask = {};
    // The text sizes are applied only after the icons have loaded, and `_isInited` is set last, so
    // it never reports a half-loaded panel. CoGameEnd relies on it too.
    co_await orbPanelController->LoadOrbIcons();
    SetOrbTextParamsByLocale();
    _isInited = true;
}

void UIGameController::SetOrbTextParamsByLocale() {
    textLocaleParams["br"] = {.useBestFit = true, .minSize = 11, .maxSize = 13};
    // Uses find, because indexing would add an entry for each language asked about. A language
    // without an entry keeps the sizes the panel already has.
    const auto rule = textLocaleParams.find(Strings::Language().prefix);
    if (rule != textLocaleParams.end() && rule->second.useBestFit)
        orbPanelController->ApplyTextParams(rule->second);
}

void UIGameController::OnGameInit(double gameStartTime) {
    // The handle is kept so that StopInitCoroutines can halt the reveal partway.
    reveal = StartTask(CoGameInit(gameStartTime));
}

Task UIGameController::CoGameInit(double gameStartTime) {
    const bool isStaged = !Globals::devMode();
    const CoreGameSettingsData& tuning = *InterfaceStaticData::gameSettings();
    InitParts();
    ShowPlayers();

    // How long before the start the reveal begins. With a tuned start of 10 s and a fly-in of 4 s,
    // 6 s would remain when the camera arrives; adding 1.5 starts the reveal at 7.5 s. The tuned
    // value is a duration, while the parameter is a moment on the match clock. If less time
    // remains already, the loop does not wait at all.
    const float lead = tuning.gameStartTime - tuning.gameFlyinTime + revealLead;
    while (isStaged && gameStartTime - TimeManager::networkTime() > lead) co_await NextFrame();
    co_await Seconds(0.2f);
    // In developer mode the orbs are not even asked for, and when a tutorial hides both there is
    // no pause for them.
    if (isStaged && ShowSpecialOrbs()) co_await Seconds(tuning.specialOrbShowTime);

    orbPanelController->AnimateIn();
    if (TutorialAllows(&TutorialRuleData::showVillageHP))
        UIPizzaHPController::instance()->AnimateIn();
    if (isStaged) {
        co_await Seconds(0.5f);
        // The mana is read after the pause, so the bar comes in with the value of that moment.
        UIManaBarController::instance()->AnimateIn(
            InterfaceIngame::GetPlayerStat(PlayerStatType::Mana)->CurrentValue);
    }

    emotesPanel->Init();
    _uiCannonManager->Init();
    // Connected last, so the end of the game is heard here only after a complete reveal; one that
    // was stopped earlier does not connect.
    GorathConnector::instance()->OnGameEnded.Connect(this, &UIGameController::OnGameEnd);
}

void UIGameController::InitParts() {
    textAttemptToReconnectToPlayer->text = fontCacheString;
    UICoreGameTutorialController::instance()->OnGameInit();
    UIPizzaHPController::instance()->Init();
    const bool isStaged = !Globals::devMode();
    // The special buttons and the mana bar are set up only when staged, matching CoGameInit, which
    // animates them in only then.
    if (isStaged) {
        manaPotionButton->OnGameInit();
        gorathPowerButton->OnGameInit();
    }
    // Replaces the glyph string set at the top, so the label holds the real message by the time it
    // is needed.
    textAttemptToReconnectToPlayer->text = Strings::Get(StringID::INGAME_ATTEMPT_RECONNECT);
    if (isStaged) UIManaBarController::instance()->Init();
}

void UIGameController::ShowPlayers() {
    // Each pair is filled first and then moved in.
    const auto show = [](const auto& local, const auto& remote) {
        // The lambda is generic because names and ratings have different controller types; both
        // need only Init and AnimateIn. The players' settings must be known by now.
        local->Init(PlayerManager::GetLocalPlayer()->settings);
        remote->Init(PlayerManager::GetRemotePlayer()->settings);
        local->AnimateIn();
        remote->AnimateIn();
    };
    show(localUsername, remoteUsername);
    show(localMatchMakingRating, remoteMatchMakingRating);
}

bool UIGameController::ShowSpecialOrbs() {
    // Both rules are read before either button moves. One visible button is enough to return true
    // and earn the pause in CoGameInit.
    const bool showsPotion = TutorialAllows(&TutorialRuleData::showManaBundle);
    const bool showsPower = TutorialAllows(&TutorialRuleData::showGorathPower);
    if (showsPotion) manaPotionButton->AnimateIn(true);
    if (showsPower) gorathPowerButton->AnimateIn(true);
    return showsPotion || showsPower;
}

void UIGameController::OnGameStart() {
    UICoreGameTutorialController::instance()->AnimateIn();
    // Two conditions must hold: an environment with cheats, and a tutorial, if one runs, that
    // allows surrender.
    if (HasCheats() && TutorialAllows(&TutorialRuleData::surrenderAllowed))
        surrenderButton->AnimateIn();
}

void UIGameController::OnGameEnd() {
    StartTask(CoGameEnd());
    // Disconnecting makes this a single reaction per match; CoGameInit connects it again for the
    // next one.
    GorathConnector::instance()->OnGameEnded.Disconnect(this, &UIGameController::OnGameEnd);
}

Task UIGameController::CoGameEnd() {
    // Before loading has finished there are no revealed controls to take away.
    if (!_isInited) co_return;
    if (HasCheats()) surrenderButton->AnimateOut();
    orbPanelController->AnimateOut();
    manaPotionButton->AnimateOut();
    gorathPowerButton->AnimateOut();
    // The controls leave at once, but the village health stays in view for another five seconds.
    co_await Seconds(5);
    UIPizzaHPController::instance()->AnimateOut();
    co_await Seconds(1);
}

void UIGameController::Update() {
    // The scene controller is searched for each frame until it is found, then kept. The checks
    // after it hold back the lookup of players until a session is running.
    if (!gsc) gsc = FindComponent<GameSceneController>();
    if (!gsc || !gsc->isInSession || gsc->isGameEnded) return;
    textAiIndicator->SetEnabled(PlayerManager::GetLocalPlayer()->opponent()->isAI());
}

Ref<LayoutRect> UIGameController::GetRectTransform() {
    // Looked up on first use and then kept, as PointOnHud asks for both this and the canvas on
    // each call.
    if (!_rectTransform) _rectTransform = GetComponent<LayoutRect>();
    return _rectTransform;
}

Ref<Canvas> UIGameController::GetCanvas() {
    if (!_canvas) _canvas = GetComponent<Canvas>();
    return _canvas;
}

}  // namespace gorath
