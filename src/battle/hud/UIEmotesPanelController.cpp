/*
 * Registers the emotes panel component, whose methods are inline in the class.
 */
#include "battle/hud/UIEmotesPanelController.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(UIEmotesPanelController);

}  // namespace gorath
