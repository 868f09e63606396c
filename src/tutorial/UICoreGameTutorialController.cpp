#include "tutorial/UICoreGameTutorialController.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(UICoreGameTutorialController);

}  // namespace gorath
