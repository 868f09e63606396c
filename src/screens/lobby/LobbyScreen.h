#pragma once

#include <memory>

#include "base/Event.h"
#include "base/codec/Guid.h"
#include "battle/match/results/PlayerResult.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteWidget.h"
#include "foundation/flow/Delay.h"
#include "gamedata/orbs/TipOrbData.h"
#include "service/model/AI.h"
#include "service/model/AncientUnitSelection.h"
#include "ui/framework/mesh/UiMeshRenderer.h"
#include "ui/framework/root/UIScreen.h"

namespace gorath {

class DownloadResult;
struct GameResults;
struct LocalPlayer;
struct Rewards;

/// The match loading screen: it builds the player's match settings, picks the kind of match, and
/// hands the result back to the menus.
///
/// Every match starts with `StartGame`, once the screen has shown. The screen goes with the menus
/// when the battle begins, so what carries the match across (the game over, the results and the way
/// back) is static and lives in the world.
class LobbyScreen : public UIScreen {
public:
    /// What one match leaves for the end of it.
    struct MatchRecord {
        PlayerResult::GameStateType gamestate = PlayerResult::GameStateType::Lose;
        /// Of the two arrivals that open the results: the accepted result and the battle's cue.
        int _reponseNumber = 0;
        std::shared_ptr<Rewards> _rewards;
        Guid _gameId;
        int currentAncientId = -1;
        int currentTutorialLevel = 0;
        bool tutorialCompleted = false;
        /// Loading tips chosen in this run.
        int tipsChosen = 0;
        /// The call of the match end that a Retry repeats.
        Action<> retryStep;
        Connection showGameOver{}, gameOver{}, gameStarted{}, returnToMainMenu{};
    };

    /// Seconds that a start may take before it is given up.
    static constexpr float WATCHDOG_SECONDS = 30;

    static void Describe(Fields<LobbyScreen>& fields);
    static MatchRecord& record();

    void Init() override;
    using UIModule::Show;
    void Show(Action<> callback) override;

    /// Every match starts here, with the ancient unit the player takes along (an empty unit for
    /// none).
    void StartGame(AncientUnitSelection AncientUnit);
    void StartLoading(const LocalPlayer& player, const AncientUnitSelection& ancientUnit,
                      const AI& ai);

    void SetFirstMatchText();
    /// Chooses on a worker, and answers on the main thread.
    void GetTipOrbData(Action<TipOrbData> callback);
    void SetTip(TipOrbData tipOrbData, Action<> callback);

    // The match's way across, subscribed on each show.
    static void DestroyUI();
    static void TriggerGameOver(const GameResults& gameResults);
    static void ShowGameOver();
    static void ReturnMainMenu();
    static void LogStatistics(const GameResults* results);

    /// After a failure whose popup does not start the game again by itself: the match connection
    /// goes, the menus' scene loads and the after-match loader brings the main menu.
    static void BackToMenus();
    /// The failure codes whose popup leaves the player where they are.
    static bool IsFailureLeftToCaller(int errorCode);

private:
    void OnDestroy() override;

    void Prepare(Action<> callback);
    void SubscribeBattleEvents();
    void ShowHero(Action<> callback);
    void ShowUnitTip(const UnitData& unit, Action<> callback);
    void ShowSpellTip(const SpellData& spell, Action<> callback);

    /// Follows a reply of the start as the menus do, with this chain's Retry.
    void Validate(const DownloadResult& result, Action<> onSuccess);
    void ReportStart(AncientUnitSelection selection, AI opponent);
    void StartWatchdog();

    Ref<Label> _tipTitleLabel;
    Ref<Label> _tipBodyLabel;
    Ref<GameObject> _unitModelHolder;
    Ref<UiMeshRenderer> _unitMeshrenderer;
    Ref<GameObject> _gorathModelHolder;
    Ref<GameObject> _spellModelHolder;
    Ref<SpriteWidget> _spellIcon;
    Ref<GameObject> _island;
    Ref<GameObject> _bg_holder;
    Ref<Label> _loadingStatusLabel;

    Action<> retryStep;
    StopFunction matchmakingWait;
    StopFunction watchdog;
};

}  // namespace gorath
