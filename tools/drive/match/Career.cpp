/*
 * Leads a player from match to match against the game's service, without any screens. The
 * constructor sees to the service and its design data, `StartOver` puts the player just past the
 * tutorial, `Next` prepares a match and `Finish` hands in its result. The service answers through
 * callbacks that set a local flag, and `Await` keeps calling the caller's `step` until the flag is
 * set or time runs out.
 */
#include "drive/match/Career.h"

#include <stdexcept>
#include <vector>

#include "app/GameManager.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "foundation/flow/ThreadPooling.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/meta/MetaGameData.h"
#include "service/DefaultServer.h"
#include "service/LocalPlayerManager.h"
#include "service/offline/DummyServerAdapter.h"
#include "service/offline/OfflineRules.h"

namespace gorath::drive {
namespace {

// Measured against `Time::realtimeSinceStartup`, so it is real time and not the game's clock.
constexpr double patience = 30;

/// What a newcomer taps on the ancients' screen: any of the units they may take, else none.
AncientUnitSelection ChooseAncient(const LocalPlayer& profile) {
    std::vector<AncientUnitSelection> open;
    for (const auto& [unit, selection] : profile.AncientUnitSelections) {
        // An upgrade level of 0 marks an ancient that is not open to the player yet.
        if (selection.UpgradeLevel > 0) open.push_back(selection);
    }
    if (open.empty()) return {};
    // The upper bound is exclusive: three open units give an index from 0 to 2.
    return open[Random::Range(0, static_cast<int>(open.size()))];
}

}  // namespace

// Inside the body `step` would mean the parameter, which has been moved from; `Await` is a
// separate method and so calls the member.
Career::Career(Action<> step) : step(std::move(step)) {
    GameManager& game = *GameManager::instance();
    // Only a `DefaultServer` is replaced; an adapter of another type stays in place.
    if (std::dynamic_pointer_cast<DefaultServer>(game.Server)) {
        game.SetServerAdapter(std::make_shared<DummyServerAdapter>());
    }
    bool hasData = false;
    game.GetGameData([&hasData](const auto&, const auto&) { hasData = true; });
    Await(hasData, "the service sent no design data");
}

void Career::StartOver() {
    // The service's state is changed directly, which must wait for the calls under way.
    const double deadline = Time::realtimeSinceStartup() + patience;
    while (DummyServerAdapter::HasCallsUnderWay()) {
        if (Time::realtimeSinceStartup() >= deadline)
            throw std::runtime_error("the service is still busy");
        ThreadPooling::WaitForWorkers();
        step();
    }

    OfflineRules& rules = DummyServerAdapter::rules();
    rules.StartOver();
    // As the last tutorial win leaves them: every tutorial match played and won, its notices seen.
    rules.player.TutorialStep = rules.tutorialLength();
    rules.player.NumberOfGamesPlayed = rules.tutorialLength();
    rules.player.TipsSeen = OfflineRules::TipsOfTheTutorial();

    LocalPlayerManager& profile = GameManager::PlayerProfile();
    bool isLoaded = false;
    profile.LoadUser([&isLoaded](const DownloadResult&, const auto&) { isLoaded = true; });
    Await(isLoaded, "the service sent no profile");
    profile.AddAndClearReward();
    profile.Model->LostStreak = 0;
}

Career::Match Career::Next() {
    LocalPlayerManager& profile = GameManager::PlayerProfile();
    const GameData& design = *profile.GameData();

    AI opponent;
    bool hasOpponent = false;
    GameManager::instance()->GetAiInfo([&](const DownloadResult&, const AI& drawn) {
        // Copied out, because the reference is good only during the callback and `opponent` is
        // used after it.
        opponent = drawn;
        hasOpponent = true;
    });
    Await(hasOpponent, "the service named no opponent");

    // Chosen before the start, since the service is told the unit and the local settings below
    // need the same selection.
    const AncientUnitSelection ancient = ChooseAncient(*profile.Model);
    std::shared_ptr<LocalPlayer> player;
    bool hasStarted = false;
    profile.StartGame(*ancient.unit, [&](const DownloadResult& result, const auto& reply) {
        // Two results are kept apart: `hasStarted` says that an answer came, and `player` stays
        // null if it was a refusal. That way silence and refusal end in different errors.
        if (result == DownloadResult::Success) player = reply;
        hasStarted = true;
    });
    Await(hasStarted, "the service did not answer the start");
    if (!player) throw std::runtime_error("the service refused the start");

    Match match;
    match.local = BuildLocalSettings(*player, *profile.Model, design, ancient, opponent);
    // Levels are stored from 0 and shown from 1, so a newcomer at level 0 is shown as level 1.
    match.shownLevel = match.local.Level + 1;
    const MatchChoice choice = ChooseMatch(
        *player, design, static_cast<int>(InterfaceStaticData::tutorialMatches().size()),
        InterfaceStaticData::metaGameSettings()->generalData);
    match.kind = choice.kind;
    // No one else is searching here: the search for an opponent ends in a computer match at the
    // player's own difficulty, as it does when it finds no one in time.
    if (choice.kind != MatchKind::Online) match.local.matchingAIDifficulty = choice.aiDifficulty;
    // Made last, because it is built from `match.local`, whose difficulty may just have been
    // replaced.
    match.remote = PlayerGameSettings::CreateAI(match.local);
    return match;
}

void Career::Finish(const GameResults& results) {
    LocalPlayerManager& profile = GameManager::PlayerProfile();
    bool isAnswered = false;
    profile.FinishGame(results,
                       [&isAnswered](const DownloadResult&, const auto&) { isAnswered = true; });
    Await(isAnswered, "the service did not answer the result");
    profile.AddAndClearReward();
}

// `done` has to be a reference: a callback changes the caller's flag during the loop, and a copy
// would never turn true. A request that was answered at once returns without a single step, and
// the deadline is looked at only while the answer is still due.
void Career::Await(const bool& done, const char* what) const {
    const double deadline = Time::realtimeSinceStartup() + patience;
    while (!done) {
        if (Time::realtimeSinceStartup() >= deadline) throw std::runtime_error(what);
        ThreadPooling::WaitForWorkers();
        step();
    }
}

}  // namespace gorath::drive
