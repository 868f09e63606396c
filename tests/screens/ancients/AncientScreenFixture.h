#pragma once

#include <stdexcept>

#include "app/GameManager.h"
#include "screens/ancients/UIAncientScreenController.h"
#include "tests/screens/mainmenu/FrontScreenFixture.h"

namespace gorath {

/// The menus with the door screen pushed onto them.
class AncientScreenFixture : public FrontScreenFixture {
protected:
    AncientScreenFixture() {
        // As the start-up hands it out, so that the service answers with it too.
        GameManager::instance()->SetGameData(profile().GameData());
    }

    UIAncientScreenController& OpenDoors() {
        Ref<UIAncientScreenController> screen;
        ui().screenManager->PushScreen<UIAncientScreenController>(
            [&](UIAncientScreenController* shown) { screen = shown; });
        EXPECT_TRUE(StepUntil([&] { return static_cast<bool>(screen); }, 15));
        if (!screen) throw std::runtime_error("The door screen has not shown");
        return *screen;
    }
};

}  // namespace gorath
