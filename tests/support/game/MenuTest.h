#pragma once

#include <algorithm>
#include <string>

#include "engine/host/SteppedHost.h"
#include "engine/input/Key.h"
#include "engine/ui/ScreenElement.h"
#include "foundation/text/Strings.h"
#include "support/engine/WorldTest.h"
#include "ui/framework/UIController.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {

/// The menus' root with the shipped templates and texts, worked by pointer and key.
class MenuTest : public WorldTest {
protected:
    MenuTest() {
        Strings::Init();
        Strings::SetLanguage(Strings::DefaultLanguage());
    }

    static UIController& ui() { return *UIController::instance(); }
    static OtherPopUpManager& popups() { return *ui().otherPopupManager; }

    static bool IsShown(const std::string& text) {
        return std::ranges::count(VisibleTexts(), text) > 0;
    }

    /// Taps where the active object of that name or path is, whatever may lie in front of it.
    void Tap(std::string_view path) {
        Step(2);
        const Ref<GameObject> object = GameObject::Find(path);
        ASSERT_TRUE(object) << path;
        host.Tap(ScreenPointOf(*object).value());
    }

    void PressBack() { host.PressKey(Key::Escape); }

    SteppedHost host{world, frameSeconds};
};

}  // namespace gorath
