/*
 * Writes a player's rating as a whole number and slides it in, except in a tutorial.
 */
#include "battle/hud/chrome/UIMatchMakingRatingController.h"

#include <string>

#include "base/math/Math.h"
#include "base/reflect/Fields.h"
#include "battle/match/players/PlayerGameSettings.h"
#include "engine/canvas/Text.h"
#include "tutorial/CoreGameTutorialController.h"

namespace gorath {

void UIMatchMakingRatingController::Describe(Fields<UIMatchMakingRatingController>& fields) {
    fields.Base<UIPlayerPlate>();
    fields.Add("textMatchMakingRating", &UIMatchMakingRatingController::textMatchMakingRating);
}
GORATH_REGISTER(UIMatchMakingRatingController);

void UIMatchMakingRatingController::Init(const PlayerGameSettings& settings) {
    // An AI has a rating of its own; a person's is rounded, so 1499.6 shows as 1500.
    textMatchMakingRating->text =
        std::to_string(settings.isAI ? settings.aiMatchmakingRating
                                     : Math::RoundToInt(settings.matchmakingRating));
}

// Hides the base method, which isn't virtual: called through a UIPlayerPlate, the slide would run
// in a tutorial too.
void UIMatchMakingRatingController::AnimateIn() {
    if (!CoreGameTutorialController::instance()->isTutorial()) UIPlayerPlate::AnimateIn();
}

}  // namespace gorath
