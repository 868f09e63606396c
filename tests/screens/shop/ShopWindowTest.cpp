// The shop as a player walks it in a real window with the mouse, from the way in as a guest: a box
// bought for gold, a booster bundle, a box too dear that offers the store pack covering it and
// then asks, and a store pack, each celebrated while the shop stays open; the wallet and the
// charges are those that the offline service holds.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/GameManager.h"
#include "app/Launch.h"
#include "engine/host/WindowHost.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/storage/UserFolders.h"
#include "engine/ui/ScreenElement.h"
#include "engine/ui/UiStage.h"
#include "foundation/config/Globals.h"
#include "foundation/flow/CoroutineUtil.h"
#include "screens/mainmenu/FrontScreen.h"
#include "screens/shop/celebration/MysteryBoxCelebration.h"
#include "screens/shop/list/ShopCurrencyCells.h"
#include "screens/shop/list/ShopMiscCells.h"
#include "screens/shop/popup/ShopPopup.h"
#include "screens/shop/purchase/ConfirmPurchasePopup.h"
#include "screens/shop/purchase/NotEnoughCurrencyPopup.h"
#include "service/DownloadResult.h"
#include "service/LocalPlayerManager.h"
#include "service/model/LocalPlayer.h"
#include "service/offline/DummyServerAdapter.h"
#include "service/offline/OfflineRules.h"
#include "support/engine/VirtualDesktop.h"
#include "support/engine/WorldTest.h"
#include "ui/framework/UIController.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {
namespace {

constexpr auto gold = GameCurrencyConstants::Gold;
constexpr auto token = GameCurrencyConstants::Token;

const LocalPlayer& player() {
    return *GameManager::PlayerProfile().Model;
}

/// What the player and the service hold of a currency, or -1 while they differ.
int Held(GameCurrencyConstants currency) {
    if (DummyServerAdapter::HasCallsUnderWay()) return -1;
    const int shown = player().currency.at(currency);
    const auto kind =
        currency == gold ? dto::Common::CurrencyType::Gold : dto::Common::CurrencyType::Token;
    return DummyServerAdapter::rules().player.Wallet[kind] == shown ? shown : -1;
}

class ShopWindowTest : public WorldTest {
protected:
    ShopWindowTest() {
        std::filesystem::remove_all(UserFolders::Data());
        // Refused at once: the online settings are not waited for.
        for (auto& [state, endpoints] : Globals::settings())
            endpoints.ONLINE_SETTINGS_URL = "http://127.0.0.1:9/";
    }

    /// Moves the mouse onto the point and clicks it, or does another xdotool action there.
    void ClickAt(Vector2 point, const std::string& action = "click 1") const {
        desktop.Do("mousemove " + std::to_string(int(point.x)) + " " +
                   std::to_string(Screen::height() - int(point.y)) + " " + action);
    }
    void Click(GameObject& object) const { ClickAt(ScreenPointOf(object).value()); }
    void Click(const std::string& name) const { Click(*GameObject::Find(name)); }
    void Click(Component& within, const std::string& name) const {
        Click(*within.transform()->FindDescendant(name)->gameObject());
    }

    void ClickText(const std::string& text) const {
        for (const Ref<ScreenElement>& element : FindComponents<ScreenElement>()) {
            const auto point = element->screenCenter();
            if (point && element->visibleText() == text) return ClickAt(*point);
        }
        ADD_FAILURE() << "no text says " << text;
    }

    static bool Has(const std::vector<std::string>& texts, const std::string& text) {
        return std::ranges::find(texts, text) != texts.end();
    }
    static bool IsShown(const std::string& text) { return Has(VisibleTexts(), text); }

    /// Waits for the condition on the wall clock; a wait in vain ends the walk.
    Task Until(std::function<bool()> condition, std::string what) {
        const double deadline = Time::realtimeSinceStartup() + 45;
        while (!condition()) {
            if (Time::realtimeSinceStartup() > deadline || isGivenUp) {
                if (!isGivenUp) {
                    std::string shown;
                    for (const std::string& text : VisibleTexts()) shown += " | " + text;
                    ADD_FAILURE() << "waited in vain for " << what << ", over" << shown;
                }
                isGivenUp = true;
                world.RequestQuit();
                co_await Seconds(3600);
            }
            co_await NextFrame();
        }
    }

    /// Ends the walk after that long on the wall clock, however it goes.
    Task GiveUpAfter(double seconds) {
        const double deadline = Time::realtimeSinceStartup() + seconds;
        while (Time::realtimeSinceStartup() < deadline) co_await NextFrame();
        if (!isGivenUp && !isBackOnTheMenu) ADD_FAILURE() << "the walk took too long";
        world.RequestQuit();
    }

    /// Waits for the object, and for it to come to rest.
    Task Await(std::string name) {
        co_await Until([name] { return GameObject::Find(name) != nullptr; }, name);
        co_await Seconds(1);
    }

    template <class Popup>
    Task AwaitPopup(std::string what) {
        co_await Until([] { return FindComponent<Popup>() != nullptr; }, what);
        co_await Seconds(0.6f);
    }

    /// Taps through every page of the celebration that the last purchase brings, and counts them
    /// into `celebratedPages`.
    Task Celebrate() {
        celebratedPages = 0;
        co_await Until([] { return FindComponent<MysteryBoxCelebration>() != nullptr; },
                       "a celebration");
        const auto isWaiting = [] {
            const Ref<MysteryBoxCelebration> celebration = FindComponent<MysteryBoxCelebration>();
            return !celebration || celebration->waitingForTap();
        };
        for (co_await Until(isWaiting, "a page"); FindComponent<MysteryBoxCelebration>();
             co_await Until(isWaiting, "a page")) {
            ++celebratedPages;
            Click(*FindComponent<MysteryBoxCelebration>()->blocker);
            co_await Seconds(0.4f);
        }
        EXPECT_TRUE(FindComponent<ShopPopup>()) << "the shop stays open";
    }

    /// The first cell of that kind whose button can be clicked, or null.
    template <class Cell>
    static Ref<Cell> First(const std::string& button = "BuyA") {
        for (const Ref<Cell>& cell : FindComponents<Cell>()) {
            GameObject& target = *cell->transform()->FindDescendant(button)->gameObject();
            const auto point = ScreenPointOf(target);
            if (!point) continue;
            const std::vector<PointerHit> hits = UiStage::current().Raycast(*point);
            if (!hits.empty() && hits.front().object.get() == &target) return cell;
        }
        return nullptr;
    }

    /// Turns the wheel over the supplies list, down (5) or up (4), until a cell of that kind can
    /// be clicked.
    template <class Cell>
    Task ScrollTo(int wheelButton, std::string what, std::string button = "BuyA") {
        for (int turns = 0; turns < 8 && !First<Cell>(button); ++turns) {
            ClickAt(ScreenPointOf(*GameObject::Find("Misc/List/View")).value(),
                    "click --repeat 3 " + std::to_string(wheelButton));
            co_await Seconds(0.6f);
        }
        co_await Until([button] { return First<Cell>(button) != nullptr; }, what);
        co_await Seconds(0.5f);
    }

    Task WayIn() {
        co_await Await("Local");
        Click("Local");
        co_await Await("Welcome");
        Click("Welcome");
        co_await Seconds(0.5f);
        ClickAt(ScreenPointOf(*GameObject::Find("View")).value(), "click --repeat 8 5");
        co_await Seconds(1.5f);
        ClickText("18 years");
        co_await Seconds(0.3f);
        Click("Ok");
        co_await Await("AcceptAndPlay");
        Click("Main");
        co_await Await("Guest");
        Click("Guest");
        co_await Await("_FrontScreen");
        // A new player is asked about notifications first.
        co_await Until([] { return IsShown("Not now"); }, "the notifications question");
        ClickText("Not now");
        co_await Seconds(1);
    }

    Task Walk() {
        co_await WayIn();
        GameManager::PlayerProfile().GetCheatGold(2000, [](const DownloadResult&, const auto&) {
            GameManager::PlayerProfile().AddAndClearReward();
        });
        co_await Until([] { return Held(gold) >= 2000; }, "the gold");
        Click("Shop");
        co_await Await("Body/Frame/ShopButton");
        co_await Until([] { return First<AncientBoxCellMisc>() != nullptr; }, "the boxes");
        co_await Seconds(0.5f);

        // The silver box's gold price is the left of its two.
        const int goldBefore = Held(gold);
        Click(*First<AncientBoxCellMisc>(), "BuyB");
        co_await Celebrate();
        boxPages = celebratedPages;
        co_await Until([&] { return Held(gold) != -1; }, "the service");
        boxGold = goldBefore - Held(gold);

        // A booster bundle, further down the list, paid in tokens.
        co_await ScrollTo<BundleCellMisc>(5, "the bundles");
        const int boostsBefore = DummyServerAdapter::rules().player.GamesWithExperienceBooster;
        const int tokensBefore = Held(token);
        Click(*First<BundleCellMisc>(), "BuyA");
        // Charges and boosts are counted up on the menu and in the row rather than paged.
        const auto boosts = [] {
            return DummyServerAdapter::HasCallsUnderWay()
                       ? -1
                       : DummyServerAdapter::rules().player.GamesWithExperienceBooster;
        };
        co_await Until([&] { return boosts() > boostsBefore && Held(token) != -1; }, "the boosts");
        bundleTokens = tokensBefore - Held(token);
        boostsBought = boosts() - boostsBefore;
        boostsShown = player().Consumables.at(ConsumableConstants::ExperienceBoost);

        // Too few tokens for the silver box, the only box with two prices: the store pack that
        // covers it is offered, bought, and the purchase is then asked for.
        co_await ScrollTo<AncientBoxCellMisc>(4, "the silver box", "BuyB");
        const int tokensHeld = Held(token);
        Click(*First<AncientBoxCellMisc>("BuyB"), "BuyA");
        co_await AwaitPopup<NotEnoughCurrencyPopup>("the offer");
        offer = VisibleTexts();
        Click(*FindComponent<NotEnoughCurrencyPopup>(), "Yes");
        co_await AwaitPopup<ConfirmPurchasePopup>("the question");
        packTokens = Held(token) - tokensHeld;
        question = VisibleTexts();
        Click(*FindComponent<ConfirmPurchasePopup>(), "Yes");
        co_await Celebrate();
        tooDearPages = celebratedPages;
        co_await Until([&] { return Held(token) != -1; }, "the service");
        tooDearTokens = tokensHeld + packTokens - Held(token);

        // A store pack of the treasure tab: its gold arrives through the service.
        Click("CurrencyButton");
        co_await Until([] { return First<ShopCurrencyCell>("Buy") != nullptr; }, "the packs");
        co_await Seconds(0.8f);
        const Ref<ShopCurrencyCell> pack = First<ShopCurrencyCell>("Buy");
        const int held = Held(gold);
        packGold = pack->record()->product->currencyRewards.at(gold)->Amount;
        Click(*pack, "Buy");
        co_await Until([&] { return Held(gold) != -1 && Held(gold) != held; }, "the pack's gold");
        packGoldHeld = Held(gold) - held;

        co_await Until([] { return !UIController::instance()->otherPopupManager->isBlocking(); },
                       "the blocker to lift");
        co_await Seconds(1);
        Click("Body/Frame/Close");
        co_await Until([] { return FindComponent<ShopPopup>() == nullptr; }, "the menu");
        isBackOnTheMenu =
            bool(UIController::instance()->screenManager->currentScreen.As<FrontScreen>());
        world.RequestQuit();
    }

    const VirtualDesktop desktop{1024, 768};
    bool isGivenUp = false;
    int celebratedPages = 0, boxPages = 0, tooDearPages = 0;
    int boxGold = 0, bundleTokens = 0, boostsBought = 0, boostsShown = 0;
    int packTokens = 0, tooDearTokens = 0, packGold = 0, packGoldHeld = 0;
    std::vector<std::string> offer, question;
    bool isBackOnTheMenu = false;
};

TEST_F(ShopWindowTest, IsWalkedWithTheMouse) {
    WindowHost host(world, {.title = "Shopper", .width = 1024, .height = 768});
    desktop.Do("search --sync --name Shopper windowmove 0 0 windowfocus --sync");
    Launch({.environment = Globals::ServerState::LOCAL});
    CoroutineUtil::StartCoroutine(Walk());
    CoroutineUtil::StartCoroutine(GiveUpAfter(150));
    host.Run();

    EXPECT_GE(boxPages, 1);
    // The box may hold gold of its own.
    EXPECT_GT(boxGold, 0);
    EXPECT_LE(boxGold, 600);
    EXPECT_EQ(bundleTokens, 12);
    EXPECT_EQ(boostsBought, 5);
    EXPECT_EQ(boostsShown, boostsBought);
    EXPECT_TRUE(Has(offer, "Not enough Tokens"));
    EXPECT_TRUE(Has(question, "Buy Silver Box for 30 Tokens?"));
    EXPECT_GE(tooDearPages, 1);
    EXPECT_GT(packTokens, 0);
    EXPECT_EQ(tooDearTokens, 30) << "the pack's tokens paid for the box";
    EXPECT_GT(packGold, 0);
    EXPECT_EQ(packGoldHeld, packGold);
    EXPECT_TRUE(isBackOnTheMenu);
}

}  // namespace
}  // namespace gorath
