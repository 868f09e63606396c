/*
 * Registers the star component and binds its members to field names; it has no behaviour of its
 * own, since the results screen drives its clip, flight and labels.
 */
#include "screens/results/GameOverScreenStars.h"

#include "base/reflect/Fields.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/WidgetTweens.h"

namespace gorath {

void GameOverScreenStars::Describe(Fields<GameOverScreenStars>& fields) {
    // The string is independent of the member's name, so renaming the member alone leaves it
    // unchanged.
    fields.Add("sprite", &GameOverScreenStars::sprite);
    fields.Add("gameOverAnimation", &GameOverScreenStars::gameOverAnimation);
    fields.Add("tween", &GameOverScreenStars::tween);
    fields.Add("multiplier", &GameOverScreenStars::multiplier);
    fields.Add("multiplier_scale", &GameOverScreenStars::multiplier_scale);
}
GORATH_REGISTER(GameOverScreenStars);

}  // namespace gorath
