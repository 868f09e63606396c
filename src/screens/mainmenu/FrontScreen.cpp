#include "screens/mainmenu/FrontScreen.h"

#include "base/reflect/Fields.h"

namespace gorath {

void FrontScreen::Describe(Fields<FrontScreen>& fields) {
    fields.Base<UIScreen>();
}
GORATH_REGISTER(FrontScreen);

}  // namespace gorath
