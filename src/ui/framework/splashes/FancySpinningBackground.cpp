/*
 * Swaps the present splash for one made from a named template and brings it into line with this
 * module's state and layer.
 */
#include "ui/framework/splashes/FancySpinningBackground.h"

#include "base/reflect/Fields.h"
#include "foundation/ExtensionMethods.h"
#include "ui/framework/root/UIScreen.h"
#include "ui/framework/splashes/UiSplash.h"

namespace gorath {

GORATH_REGISTER(FancySpinningBackground);

void FancySpinningBackground::SetBackground(std::string_view name) {
    if (Background) Destroy(Background->gameObject());
    Background = UIScreen::CreateModule<UiSplash>(gameObject(), name);
    // `Init` has left the new splash at factor 1, the end of its animation.
    Background->SetFactor(0);
    // Runs after the splash is added, so that it takes the layer too. The module must have a
    // parent object by now.
    ExtensionMethods::SetLayerRecursively(gameObject(), gameObject()->parentObject()->layer());
}

}  // namespace gorath
