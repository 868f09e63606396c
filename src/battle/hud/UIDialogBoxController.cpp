/*
 * Registers the dialog box component; its methods are inline in the class.
 */
#include "battle/hud/UIDialogBoxController.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(UIDialogBoxController);

}  // namespace gorath
