// The start of a match: the opponent, the report to the service, the settings and the kind of
// match.

#include "app/GameManager.h"
#include "base/Log.h"
#include "battle/match/connection/GorathConnector.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/sound/GorathAudioManager.h"
#include "gamedata/GameData.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/meta/MetaGameData.h"
#include "screens/lobby/LobbyScreen.h"
#include "screens/lobby/LobbyServices.h"
#include "screens/lobby/MatchChoice.h"
#include "service/DownloadResult.h"

namespace gorath {
namespace {

using lobby::MenuSounds;
using lobby::Profile;

}  // namespace

// Hands an answer of the service to the shared result handling, with the ways on from it. `retry`
// looks up retryStep only when it runs, so it repeats whichever step was stored last; a step
// therefore has to be in place before its request can fail.
void LobbyScreen::Validate(const DownloadResult& result, Action<> onSuccess) {
    const Action<> retry = [self = Ref(this)] {
        if (self) SafeInvoke(self->retryStep);
    };
    // A popup that would leave the player on this screen, waiting for nothing, leads back.
    const Action<> giveUp =
        IsFailureLeftToCaller(result.ErrorCode) ? Action<>(&LobbyScreen::BackToMenus) : Action<>();
    result.Validate({.success = onSuccess, .retry = retry, .fail = giveUp});
}

// First link of a chain: the opponent, the report, then StartLoading, each entered from the
// success of the one before. A player still in the tutorial skips the opponent request and goes on
// with a default AI.
void LobbyScreen::StartGame(AncientUnitSelection AncientUnit) {
    MatchRecord& statics = record();
    if (!Profile().Model->TutorialCompleted) {
        statics.tutorialCompleted = false;
        statics.currentTutorialLevel = Profile().Model->TutorialMatches;
        return ReportStart(std::move(AncientUnit), AI());
    }
    // Stored before it is run, so that Validate can repeat the very same request. The captures are
    // copies because the step outlives this call.
    retryStep = [self = Ref(this), AncientUnit] {
        GameManager::instance()->GetAiInfo(
            [self, AncientUnit](const DownloadResult& result, const AI& opponent) {
                // The screen may have gone while the request was out; the answer is then dropped
                // before it touches the match record.
                if (!self) return;
                record().tutorialCompleted = true;
                self->Validate(result, [self, AncientUnit, opponent] {
                    if (self) self->ReportStart(AncientUnit, opponent);
                });
            });
    };
    retryStep();
}

void LobbyScreen::ReportStart(AncientUnitSelection selection, AI opponent) {
    // Replaces the opponent request as the step to retry: a failed report is sent again with the
    // opponent already found.
    retryStep = [self = Ref(this), selection, opponent] {
        record().currentAncientId = selection.unit->unitData->ID;
        Profile().StartGame(*selection.unit, [self, selection, opponent](
                                                 const DownloadResult& result,
                                                 const std::shared_ptr<LocalPlayer>& player) {
            if (!self) return;
            // Tested ahead of Validate, so this failure never reaches it. The reload becomes the
            // new retryStep, and when it fails only the reload is repeated, not the report.
            if (result == DownloadResult::Failure &&
                result.ErrorCode == DownloadResult::ERROR_PLAYER_ALREADY_PLAYING) {
                // The service still counts an earlier match: carry on with its word on the player.
                self->retryStep = [self, selection, opponent] {
                    Profile().LoadUser(
                        [self, selection, opponent](const DownloadResult& reload,
                                                    const std::shared_ptr<LocalPlayer>& reloaded) {
                            if (!self) return;
                            self->Validate(reload, [self, selection, opponent, reloaded] {
                                if (self) self->StartLoading(*reloaded, selection, opponent);
                            });
                        });
                };
                return self->retryStep();
            }
            self->Validate(result, [self, selection, opponent, player] {
                if (self) self->StartLoading(*player, selection, opponent);
            });
        });
    };
    retryStep();
}

// `player` is the record that came with the service's answer, `profile` the manager's current
// model. The match is chosen from the first, while the music below asks the second.
void LobbyScreen::StartLoading(const LocalPlayer& player, const AncientUnitSelection& ancientUnit,
                               const AI& ai) {
    const LocalPlayer& profile = *Profile().Model;
    const GameData& design = *Profile().GameData();
    if (profile.TutorialMatches != 0) MenuSounds().LoadingMusic.Play(0);

    PlayerGameSettings settings = BuildLocalSettings(player, profile, design, ancientUnit, ai);
    const int tutorialMatches = static_cast<int>(InterfaceStaticData::tutorialMatches().size());
    const MatchChoice choice = ChooseMatch(player, design, tutorialMatches,
                                           InterfaceStaticData::metaGameSettings()->generalData);
    const Ref<GorathConnector> connector = GorathConnector::instance();
    switch (choice.kind) {
        case MatchKind::Tutorial:
            connector->InitTutorialMatch(player.TutorialMatches, settings);
            break;
        case MatchKind::PostTutorial:
        case MatchKind::GuaranteedComputer: {
            // The difficulty goes into the player's settings first, because the computer's side is
            // built from them, and then into that side too.
            settings.matchingAIDifficulty = choice.aiDifficulty;
            PlayerGameSettings opponent = PlayerGameSettings::CreateAI(settings);
            opponent.matchingAIDifficulty = choice.aiDifficulty;
            connector->InitOfflinePlay(settings, opponent);
            break;
        }
        case MatchKind::Online:
            connector->InitOnlinePlay(settings, true);
            // Only an online match gets this second timer: when TIME_LEFT_GAME_START has run out,
            // the connector is told to start. The lambda captures nothing of the screen.
            matchmakingWait = ExtensionMethods::Delay(this, GameManager::TIME_LEFT_GAME_START, [] {
                GorathConnector::instance()->StartGame(false);
            });
            break;
    }
    StartWatchdog();
}

// Armed for each kind of match, beside the online wait. When the time is up it raises the general
// failure, with a handler that stops the loading music and cleans the connector up.
void LobbyScreen::StartWatchdog() {
    watchdog = ExtensionMethods::Delay(this, WATCHDOG_SECONDS, [] {
        DownloadResult::Failure.ValidateFailure([] {
            MenuSounds().LoadingMusic.Stop(1);
            GorathConnector::instance()->CleanUp({});
        });
    });
}

}  // namespace gorath
