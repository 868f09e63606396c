/*
 * Registers `Splash` with the reflection system; its behaviour is that of `UiSplash`.
 */
#include "ui/framework/splashes/Splash.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(Splash);

}  // namespace gorath
