#pragma once

#include "foundation/flow/ThreadPooling.h"
#include "gamedata/GameData.h"
#include "gamedata/StaticDataManager.h"
#include "support/game/MenuTest.h"
#include "ui/framework/popups/PopupAction.h"

namespace gorath {

/// The main menu's popups over the shipped design data and texts.
class FrontScreenPopupTest : public MenuTest {
protected:
    FrontScreenPopupTest() {
        const auto design = StaticDataManager::ReadBuiltIn();
        StaticDataManager::instance()->Init(design);
        GameData::SetCurrent(GameData::Convert(design.get()));
    }

    /// An action that keeps the close operation for the test to call.
    PopupAction Hold() {
        return [this](Action<> close) { held.push_back(close); };
    }

    /// Lets workers finish, and their answers arrive.
    void Settle() {
        for (int i = 0; i < 5; ++i) {
            ThreadPooling::WaitForWorkers();
            Step();
        }
    }

    std::vector<Action<>> held;
};

}  // namespace gorath
