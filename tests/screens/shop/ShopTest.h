#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameManager.h"
#include "engine/scene/Transform.h"
#include "foundation/config/Globals.h"
#include "foundation/flow/ThreadPooling.h"
#include "gamedata/GameData.h"
#include "platform/sdk/EventSdk.h"
#include "screens/shop/list/ShopCurrencyCells.h"
#include "screens/shop/list/ShopCurrencyContainer.h"
#include "screens/shop/list/ShopMiscContainer.h"
#include "screens/shop/popup/ShopPopup.h"
#include "service/LocalPlayerManager.h"
#include "service/offline/DummyServerAdapter.h"
#include "tests/screens/mainmenu/FrontScreenFixture.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {

/// The shop over the offline service, with a player loaded from it and the store set up. Its
/// celebration check applies what is pending, as the main menu's does.
class ShopTest : public FrontScreenFixture {
protected:
    using Texts = std::vector<std::string>;

    ShopTest() {
        GameManager::instance()->SetServerAdapter(service);
        profile().InitializeInAps();
        Settle();
    }

    static OtherPopUpManager& popups() { return *ui().otherPopupManager; }

    /// Long enough for the service's answers, which come from its workers.
    void Settle(int frames = 20) {
        for (int frame = 0; frame < frames; ++frame) {
            ThreadPooling::WaitForWorkers();
            Step(1, 0.1);
        }
    }

    /// Through the service, and applied at once.
    void GiveGold(int amount) {
        Call(&LocalPlayerManager::GetCheatGold, amount);
        profile().AddAndClearReward();
    }

    void FinishTutorial() { Call(&LocalPlayerManager::SetCheatTutorialStep, 100); }

    void OpenShop() {
        popups().CreateShopPopup([this] {
            ++celebrations;
            profile().AddAndClearReward();
        });
        Settle();
    }

    static Ref<ShopPopup> shop() { return FindComponent<ShopPopup>(); }
    static Ref<ShopMiscContainer> supplies() {
        return FindComponents<ShopMiscContainer>(true).at(0);
    }
    static Ref<ShopCurrencyContainer> treasure() {
        return FindComponents<ShopCurrencyContainer>(true).at(0);
    }

    /// Taps the buy button of the row of the pack with that product id.
    void TapPack(const std::shared_ptr<ShopProducts::CurrencyPack>& pack) {
        for (const auto& cell : FindComponents<ShopCurrencyCell>()) {
            if (cell->record()->product->ProductId() == pack->ProductId()) {
                const Ref<Transform> buy = cell->transform()->FindDescendant("Buy");
                host.Tap(ScreenPointOf(*buy->gameObject()).value());
                Settle();
                return;
            }
        }
        FAIL() << pack->ProductId() << " is not on show";
    }

    static std::string LastEvent() {
        const auto& events = EventSdk::attribution().recentEvents;
        return events.empty() ? "" : events.back().name;
    }

    int celebrations = 0;
};

}  // namespace gorath
