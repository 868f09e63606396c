#include "platform/purchases/IAPManager.h"

#include <algorithm>

#include "app/OnlineSettingsValues.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "foundation/SafeInvoke.h"
#include "foundation/config/Globals.h"
#include "foundation/flow/ActionQueue.h"
#include "foundation/flow/CoroutineUtil.h"
#include "foundation/flow/Delay.h"
#include "foundation/storage/SaveGame.h"
#include "gamedata/GameData.h"
#include "platform/device/DeviceUtility.h"
#include "platform/purchases/EditorPurchaseProvider.h"
#include "platform/purchases/MultiStorePurchaseProvider.h"
#include "service/DefaultServer.h"

namespace gorath {

IAPManager::IAPManager()
    : _serverAdapter(std::make_shared<DefaultServer>()),
      _gamedata(std::make_shared<GameData>()),
      _provider(std::make_unique<EditorPurchaseProvider>()) {
    ReadSaved({});
}

IAPManager::~IAPManager() = default;

void IAPManager::SetGameData(std::shared_ptr<GameData> gameData) {
    _gamedata = std::move(gameData);
}

void IAPManager::SetServerAdapter(std::shared_ptr<IServerAdapter> serverAdapter) {
    _serverAdapter = std::move(serverAdapter);
}

void IAPManager::InitializeProvider(Action<> callback) {
    ReadSaved([self = Ref(this), callback] {
        if (!self) return;
        self->OnInitialize = [self, callback](bool) {
            self->OnInitialize = {};
            SafeInvoke(callback);
        };
        if (Globals::serverState() != Globals::ServerState::LOCAL)
            self->_provider = std::make_unique<MultiStorePurchaseProvider>();
        self->_provider->Init(*self);
    });
}

void IAPManager::FetchProducts(ProductsCompletion callback, bool bypassTimer) {
    if (!bypassTimer && DateTime::Now() <= LastRefresh)
        return SafeInvoke(callback, DownloadResult::Success, Products);

    tempProducts.clear();
    const auto answers = std::make_shared<std::vector<ProductRequestResultInfo>>();
    const Ref<IAPManager> self = this;
    ActionQueue queue;
    queue.AddAction([self, callback](const Action<>& next) {
        const auto listed = [self, callback, next](const DownloadResult& result,
                                                   const std::vector<Product>& products) {
            if (!self) return;
            if (result != DownloadResult::Success)
                return SafeInvoke(callback, result, self->Products);
            self->tempProducts = products;
            next();
        };
        self->_serverAdapter->RequestIAPProducts(DeviceUtility::GetDeviceIdentifier(), listed);
    });
    queue.AddAction([self, answers](const Action<>& next) {
        const int handler = ++self->lastProductInfoHandler;
        self->OnReceivedProductInfo.emplace_back(
            handler, [self, answers, next, handler](bool, const auto& productInfo) {
                std::erase_if(self->OnReceivedProductInfo,
                              [handler](const auto& entry) { return entry.first == handler; });
                if (!productInfo) {
                    Log::Info(
                        "productInfo list was NULL. Probably not logged in to Google Play Store "
                        "with a valid Google account.");
                }
                *answers = productInfo.value_or(std::vector<ProductRequestResultInfo>());
                next();
            });
        std::vector<std::string> ids;
        for (const Product& product : self->tempProducts) ids.push_back(product.iapIdentifier);
        self->_provider->RequestProductInfo(ids);
        // A store that never answers counts as one that cannot be reached, so that whoever waits
        // for the list is answered; a late answer then finds no one waiting.
        ExtensionMethods::Delay(
            CoroutineUtil::runner().get(), STORE_ANSWER_TIMEOUT,
            [self, handler] {
                if (!self) return;
                const auto& waiting = self->OnReceivedProductInfo;
                const auto found = std::ranges::find(waiting, handler, &WaitingForPrices::first);
                if (found == waiting.end()) return;
                Log::Warning("[IAPManager] The store has not answered the product request");
                SafeInvoke(ProductInfoRequestDelegate(found->second), false,
                           std::vector<ProductRequestResultInfo>());
            },
            {}, true);
    });
    queue.AddAction([self, answers, callback](const Action<>&) {
        // Each matched product goes with its own answer, so that no pack shows another's price.
        std::vector<Product> matched;
        std::vector<ProductRequestResultInfo> matchedAnswers;
        for (const ProductRequestResultInfo& answer : *answers) {
            const auto found =
                std::ranges::find(self->tempProducts, answer.productId, &Product::iapIdentifier);
            if (found == self->tempProducts.end()) continue;
            found->localizedPrice = answer.localizedPrice;
            found->localizedPriceWithCurrency = answer.localizedPriceWithCurrency;
            matched.push_back(*found);
            matchedAnswers.push_back(answer);
        }
        self->Products = self->_gamedata->ConvertShopProducts(matched, matchedAnswers);
        self->LastRefresh =
            DateTime::Now() +
            TimeSpan::FromSeconds(OnlineSettingsValues::current().iapManagerTimeUntilNextRefresh);
        SafeInvoke(callback, DownloadResult::Success, self->Products);
    });
    queue.RunSequentially();
}

std::vector<gorath::Purchase> IAPManager::UnfinishedPurchases() const {
    std::vector<gorath::Purchase> purchases;
    for (const auto& [id, purchase] : unfinishedPurchases) purchases.push_back(purchase);
    return purchases;
}

void IAPManager::ClearSaved() {
    for (const auto& [id, purchase] : unfinishedPurchases) finishedWhileReading.insert(id);
    unfinishedPurchases.clear();
    Save();
}

gorath::Purchase IAPManager::AddUnfinishedPurchase(const std::string& ProductId,
                                                   const std::string& storeItemManagerToken,
                                                   const std::string& transactionIdentifier,
                                                   const std::string& receipt) {
    gorath::Purchase purchase{ProductId, storeItemManagerToken, transactionIdentifier, receipt};
    unfinishedPurchases.insert_or_assign(transactionIdentifier, purchase);
    finishedWhileReading.erase(transactionIdentifier);
    Save();
    return purchase;
}

void IAPManager::FinishPurchase(const gorath::Purchase& purchase) {
    if (unfinishedPurchases.erase(purchase.transactionIdentifier) > 0) Save();
    if (isReading) finishedWhileReading.insert(purchase.transactionIdentifier);
    _provider->FinishPurchase(purchase.ProductId, purchase.transactionIdentifier);
}

void IAPManager::ReadSaved(Action<> then) {
    const Ref<SaveGame> store = SaveGame::instance();
    if (then) afterReading.push_back(std::move(then));
    if (isReading) return;
    if (!store || store.get() == readFrom) {
        for (const Action<>& waiting : std::exchange(afterReading, {})) waiting();
        return;
    }
    readFrom = store.get();
    isReading = true;
    finishedWhileReading.clear();
    store->Load<UnfinishedPurchaseTable>([self = Ref(this)](
                                             std::optional<UnfinishedPurchaseTable> saved) {
        if (!self) return;
        self->isReading = false;
        bool isNews = false;
        for (const gorath::Purchase& purchase :
             saved.value_or(UnfinishedPurchaseTable{}).purchases) {
            const std::string& id = purchase.transactionIdentifier;
            if (self->finishedWhileReading.contains(id) || self->unfinishedPurchases.contains(id))
                continue;
            self->unfinishedPurchases.insert_or_assign(id, purchase);
            isNews = true;
        }
        self->finishedWhileReading.clear();
        if (isNews || std::exchange(self->isSaveDue, false)) self->Save();
        for (const Action<>& waiting : std::exchange(self->afterReading, {})) waiting();
    });
}

void IAPManager::Save() {
    const Ref<SaveGame> store = SaveGame::instance();
    if (!store) return;
    // Written once the saved table has joined this one, so that no write leaves it out.
    if (isReading) {
        isSaveDue = true;
        return;
    }
    store->Save(UnfinishedPurchaseTable{UnfinishedPurchases()});
}

void IAPManager::InitFinishedCallback(bool success) {
    SafeInvoke(OnInitialize, success);
}

IsIAPConsumableValue IAPManager::IsProductConsumable(const std::string& productID) {
    const auto found = std::ranges::find(tempProducts, productID, &Product::iapIdentifier);
    if (found == tempProducts.end()) return IsIAPConsumableValue::IAPUnknown;
    return found->isConsumable() ? IsIAPConsumableValue::Consumable
                                 : IsIAPConsumableValue::NotConsumable;
}

void IAPManager::ProductInfoRequestCallback(bool success, const ProductInfoList& productInfo) {
    for (const auto& [id, handler] : std::vector(OnReceivedProductInfo))
        SafeInvoke(handler, success, productInfo);
}

void IAPManager::RestoreRequestFinishedCallback(RestoreFinishedResult /*result*/) {
    Log::Error("[IAPManager] Unhandled callback: RestoreRequestFinishedCallback");
}

void IAPManager::ItemRefundedCallback(const std::string& /*productid*/,
                                      const std::string& /*transactionid*/,
                                      const std::string& /*cookie*/) {
    Log::Error("[IAPManager] Unhandled callback: ItemRefundedCallback");
}

}  // namespace gorath
