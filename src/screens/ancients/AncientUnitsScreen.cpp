#include "screens/ancients/AncientUnitsScreen.h"

#include "base/reflect/Fields.h"

namespace gorath {

void AncientUnitsScreen::Describe(Fields<AncientUnitsScreen>& fields) {
    fields.Base<UIScreen>();
}
GORATH_REGISTER(AncientUnitsScreen);

}  // namespace gorath
