#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/widgets/Label.h"
#include "foundation/flow/ThreadPooling.h"
#include "gamedata/StaticDataManager.h"
#include "gamedata/heroes/GorathSelection.h"
#include "screens/heroes/GSModelController.h"
#include "screens/heroes/GorathSelectorController.h"
#include "screens/heroes/GorathSelectorSlotController.h"
#include "screens/heroes/UIGorathSelectorController.h"
#include "screens/heroes/UIPurchaseButtonController.h"
#include "support/game/ErrorPopups.h"
#include "tests/screens/mainmenu/FrontScreenFixture.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {

inline constexpr auto token = GameCurrencyConstants::Token;

/// Refuses every purchase and selection of the hero selection with one result.
class RefusingHeroServer : public RefusingServer {
public:
    using RefusingServer::RefusingServer;
    void PurchaseGorath(int, GameCurrencyConstants, PlayerCallback callback) override {
        Refused(callback);
    }
    void PurchaseOutfit(int, int, GameCurrencyConstants, PlayerCallback callback) override {
        Refused(callback);
    }
    void PurchaseIsland(int, int, GameCurrencyConstants, PlayerCallback callback) override {
        Refused(callback);
    }
    void SelectGorath(int, PlayerCallback callback) override { Refused(callback); }
    void SelectOutfits(const OrderedMap<int, int>&, PlayerCallback callback) override {
        Refused(callback);
    }

private:
    void Refused(const PlayerCallback& callback) { GetPlayerInfo(callback); }
};

/// The answers of a failing service, each with the title of the popup that tells of it.
struct Refusal {
    DownloadResult result;
    const char* title;
};

inline const Refusal refusals[]{
    {DownloadResult::TimedOut, "SERVER_TIMEOUT"},
    {DownloadResult::CouldNotConnectServer, "SERVER_COULD_NOT_CONNECT"},
    {DownloadResult::Failure.WithCode(-1), "PURCHASE_CANCELED_ERROR"},
    {DownloadResult::UpdateTheApp, "SERVER_UPDATE_APP"},
    {DownloadResult::Failure.WithCode(DownloadResult::DEFAULT_ERROR), "SERVER_ERROR"},
    {DownloadResult::ServerRunningOldVersion, "SERVER_RUNNING_OLD_VERION"},
};

/// The hero selection opened from the main menu over the offline profile.
class HeroSelectionTest : public FrontScreenFixture {
protected:
    HeroSelectionTest() { model().TutorialCompleted = true; }

    /// Opens the menu and its hero selection, and waits until the carousel takes input.
    UIGorathSelectorController& OpenSelection() {
        Open();
        Tap("HeroButton");
        Ref<UIGorathSelectorController> selection;
        EXPECT_TRUE(StepUntil(
            [&] {
                selection = FindComponent<UIGorathSelectorController>();
                return selection && selection->isInteractable &&
                       !ui().otherPopupManager->isBlocking();
            },
            20));
        if (!selection) throw std::runtime_error("The hero selection has not opened");
        return *selection;
    }

    static GorathSelectorController& Carousel(UIGorathSelectorController& screen) {
        return *screen.gorathSelectorController;
    }
    static Ref<GorathSelectorSlotController> Active(UIGorathSelectorController& screen) {
        return Carousel(screen).GetActiveGorathSlotController();
    }
    static std::string PriceText(UIGorathSelectorController& screen) {
        return screen.purchaseButtonController->label->text;
    }
    /// Glides to the first hero the player does not own, and waits until the row is still.
    Ref<GorathSelectorSlotController> GoToUnownedHero(UIGorathSelectorController& screen) {
        for (const auto& slot : Carousel(screen).slotControllers) {
            if (UIGorathSelectorController::IsPurchased(*slot->gorathData)) continue;
            screen.ClickPageDot(*slot->gorathData);
            StepSeconds(1.5);
            return slot;
        }
        ADD_FAILURE() << "every hero is owned";
        return nullptr;
    }
};

}  // namespace gorath
