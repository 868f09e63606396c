#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/text/Format.h"
#include "foundation/config/Globals.h"
#include "platform/purchases/IAPManager.h"
#include "platform/sdk/LocalStore.h"
#include "support/game/ProfileTest.h"

namespace gorath {

/// A purchase manager on the device's store, which is a scripted `LocalStore` that sells the
/// offline service's products, and on the offline service with the shipped design data. The store
/// and the service outlive the manager, as they outlive the game on a device, so that a test can
/// end the game at any moment and start it again.
class StoreTest : public ProfileTest {
protected:
    using Store = StoreService::LocalStore;
    using StoreProduct = StoreService::StoreProduct;

    /// What the answer of a manager's operation was.
    struct Answer {
        std::optional<DownloadResult> result;
        std::shared_ptr<LocalPlayer> player;
    };

    StoreTest() {
        Globals::SetServerState(Globals::ServerState::DEV);
        store->catalogue = {Offer("DummyProduct2", 0.99), Offer("DummyProduct", 4.99),
                            Offer("DummyProduct3", 1.99), Offer("DummyProduct4", 99.99)};
        StoreService::Install(store);
    }

    static StoreProduct Offer(std::string id, double price) {
        return {.id = std::move(id),
                .localizedPrice = price,
                .localizedTitle = "Title",
                .localizedDescription = "Description",
                .localizedPriceString = "$" + ToText(price),
                .isoCurrencyCode = "USD",
                .availableToPurchase = true};
    }

    /// A game that has just started: the manager is built and set up as start-up does.
    void Start() {
        manager = std::make_unique<IAPManager>();
        manager->SetServerAdapter(service);
        manager->SetGameData(profile().GameData());
        bool isStarted = false;
        manager->InitializeProvider([&] {
            manager->FetchProducts([&](const DownloadResult&, const auto&) { isStarted = true; },
                                   false);
        });
        Await([&] { return isStarted; });
    }

    /// The game ends at once: what it has under way is lost, and nothing it writes is waited for.
    void Kill() { manager.reset(); }

    /// Starts an operation that answers like `Purchase`.
    template <class Operation>
    std::shared_ptr<Answer> Begin(Operation operation) {
        const auto answer = std::make_shared<Answer>();
        operation(
            [answer](const DownloadResult& result, const std::shared_ptr<LocalPlayer>& player) {
                EXPECT_FALSE(answer->result) << "answered twice";
                answer->result = result;
                answer->player = player;
            });
        return answer;
    }

    std::shared_ptr<Answer> BeginBuying(const std::string& productId) {
        return Begin([&](auto done) { manager->Purchase(Pack(productId), done); });
    }

    Answer Buy(const std::string& productId) {
        const auto answer = BeginBuying(productId);
        Await([&] { return answer->result.has_value(); });
        return *answer;
    }

    Answer Resolve() {
        const auto answer = Begin([&](auto done) { manager->ResolveUnfinishedPurchases(done); });
        Await([&] { return answer->result.has_value(); });
        return *answer;
    }

    /// The shop's pack of that product; a bare one when the shop does not list it.
    std::shared_ptr<ShopProducts::IShopProduct> Pack(const std::string& productId) const {
        for (const auto& item : manager->Products.AllItems) {
            if (item->ProductId() == productId) return item;
        }
        Product product;
        product.iapIdentifier = productId;
        product.goldPayout = 1;
        return std::make_shared<ShopProducts::CurrencyPack>(product, ProductRequestResultInfo{});
    }

    static int Gold() { return record().Wallet[dto::Common::CurrencyType::Gold]; }
    static int Tokens() { return record().Wallet[dto::Common::CurrencyType::Token]; }

    static int PendingInApp(const LocalPlayer& player, GameCurrencyConstants currency) {
        return player.Rewards[RewardsListType::InApp].CurrencyRewardItems.at(currency);
    }

    std::shared_ptr<Store> store = std::make_shared<Store>();
    std::unique_ptr<IAPManager> manager;
};

}  // namespace gorath
