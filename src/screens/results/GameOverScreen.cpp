#include "screens/results/GameOverScreen.h"

#include "base/reflect/Fields.h"

namespace gorath {

void GameOverScreen::Describe(Fields<GameOverScreen>& fields) {
    fields.Base<UIScreen>();
}
GORATH_REGISTER(GameOverScreen);

}  // namespace gorath
