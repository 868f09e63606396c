/*
 * Compares the player record from before a match with the one after it and turns a rise in
 * tutorial step or level into attribution events; the two checks are independent, so one match can
 * report both.
 */
#include "service/online/MatchAttribution.h"

#include "base/Log.h"
#include "base/text/Format.h"
#include "gamedata/GameData.h"
#include "platform/sdk/EventSdk.h"
#include "service/records/PlayerResponse.h"

namespace gorath {
namespace {

constexpr int stepsPerPhase = 4;

// Steps up to 4 fall in phase 1, 5 to 8 in phase 2, and later ones in phase 3.
int Phase(int step) {
    if (step <= stepsPerPhase) return 1;
    return step <= 2 * stepsPerPhase ? 2 : 3;
}

int Score(dto::CoreGame::GameStateType outcome) {
    if (outcome == dto::CoreGame::GameStateType::Win) return 1;
    return outcome == dto::CoreGame::GameStateType::Lose ? 0 : -1;
}

}  // namespace

void AttributeMatchProgress(const dto::Common::PlayerResponse& before,
                            const dto::Common::PlayerResponse& after,
                            dto::CoreGame::GameStateType outcome, const GameData& gameData) {
    EventSdk& sdk = EventSdk::attribution();
    const int step = after.TutorialStep;
    if (step > before.TutorialStep) {
        // The phase comes from the new step, the place within it from the old one: a win that
        // moves step 4 to 5 logs "Tutorial Progress 2 1 1".
        sdk.LogEvent(Format("Tutorial Progress {0} {1} {2}", Phase(step),
                            before.TutorialStep % stepsPerPhase + 1, Score(outcome)));
    }
    if (step != before.TutorialStep && step >= gameData.WinsNeededToCompleteTutorial) {
        sdk.LogEvent(AttributionNames::TutorialCompletion);
    }

    const int level = gameData.GetLevelFromXp(ExperienceType::Normal, after.Experience).level;
    // A jump of several levels is reported once, with the level reached.
    if (level > gameData.GetLevelFromXp(ExperienceType::Normal, before.Experience).level) {
        const EventParameters parameters{{AttributionNames::Level, ToText(level)}};
        for (const auto& [name, value] : parameters) Log::Info(name + ": " + value);
        sdk.LogEvent(AttributionNames::LevelAchieved, parameters);
        sdk.LogEvent("Reached Level: " + ToText(level), parameters);
    }
}

}  // namespace gorath
