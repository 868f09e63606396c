/*
 * Registers UITextRefresher through the macro that Fields.h provides.
 */
#include "battle/hud/UITextRefresher.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(UITextRefresher);

}  // namespace gorath
