#include "app/GameManager.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(GameManager);

}  // namespace gorath
