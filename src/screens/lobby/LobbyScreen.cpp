#include "screens/lobby/LobbyScreen.h"

#include "base/reflect/Fields.h"

namespace gorath {

void LobbyScreen::Describe(Fields<LobbyScreen>& fields) {
    fields.Base<UIScreen>();
}
GORATH_REGISTER(LobbyScreen);

}  // namespace gorath
