/*
 * Puts a splash in one holder and creates modules in another when they are first asked for, then
 * reuses them. `Activate` shows one of these and hides the others.
 */
#include "app/load/LoadScreen.h"

#include <utility>

#include "base/reflect/Fields.h"
#include "ui/framework/splashes/Splash.h"

namespace gorath {

void LoadScreen::Describe(Fields<LoadScreen>& fields) {
    fields.Base<UIScreen>();
    fields.Add("_bgHolder", &LoadScreen::_bgHolder);
    fields.Add("_moduleHolder", &LoadScreen::_moduleHolder);
}
GORATH_REGISTER(LoadScreen);

void LoadScreen::Init() {
    CreateModule<Splash>(_bgHolder, "GameSplash");
}

Ref<UIModule> LoadScreen::Get(const TypeInfo& type, std::string_view name) {
    const std::string key = type.name + std::string(name);
    Ref<UIModule>& module = modules[key];
    // A reference that has become null is filled anew under the same key.
    if (!module) module = CreateModule(type, _moduleHolder, name);
    return module;
}

Ref<UIModule> LoadScreen::Activate(const TypeInfo& type, Action<> callback, std::string_view name) {
    const Ref<UIModule> shown = Get(type, name);
    shown->Show(std::move(callback));
    for (const auto& [key, module] : modules) {
        // Hidden modules stay in the map, so a later `Get` finds them again.
        if (module && module != shown) module->Hide();
    }
    return shown;
}

}  // namespace gorath
