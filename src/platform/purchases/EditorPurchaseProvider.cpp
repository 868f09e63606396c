#include "platform/purchases/EditorPurchaseProvider.h"

#include <algorithm>

#include "base/Log.h"
#include "base/codec/Guid.h"
#include "engine/scene/Random.h"
#include "engine/storage/Preferences.h"
#include "foundation/SafeInvoke.h"
#include "foundation/singletons/DummyBehaviour.h"

namespace gorath {
namespace {

/// Nothing reads it; it only has the length and the look of a real one.
constexpr const char* dummyReceipt =
    "MIIT4gYJKoZIhvcNAQcCoIIT0zCCE88CAQExCzAJBgUrDgMCGgUAMIIDgwYJKoZIhvcNAQcBoIIDdASCA3AxggNsMAoCAQ"
    "gCAQEEAhYAMAoCARQCAQEEAgwAMAsCAQECAQEEAwIBADALAgE=.";

}  // namespace

const std::array<const char*, 7> EditorPurchaseProvider::DUMMY_PRICES_LOCALIZED{
    "$1.95", "0,79 €", "59,00 DKK", "$19.95", "$1.95", "$3.95", "$9.95"};
const std::array<const char*, 2> EditorPurchaseProvider::LIST_OF_IDS_TO_RESTORE{
    "com.vexlo.morvendel.test1", "com.vexlo.morvendel.test2"};

void EditorPurchaseProvider::Init(IInAppManager& inAppManager) {
    _inAppManager = &inAppManager;
    const InAppDelegates bound = InAppDelegates::BoundTo(inAppManager);
    _purchaseDelegate = bound.purchase;
    _productRequestDelegate = bound.productRequest;
    _itemRestoredDelegate = bound.itemRestored;
    _restorePurchaseFinishedDelegate = bound.restorePurchaseFinished;
    const Ref<GameObject> runner = GameObject::Create(RUNNER_NAME);
    runner->KeepAcrossLoads();
    _coroutineBehaviour = runner->AddComponent<DummyBehaviour>();
    inAppManager.InitFinishedCallback(Random::Value() > INITIALIZE_FAIL_CHANCE);
}

void EditorPurchaseProvider::RequestProductInfo(const std::vector<std::string>& productIds) {
    if (_coroutineBehaviour)
        _coroutineBehaviour->StartTask(ProductRequestCoroutine(this, productIds));
}

bool EditorPurchaseProvider::StartPurchase(const std::string& productId) {
    return StartPurchase(productId, "");
}

bool EditorPurchaseProvider::StartPurchase(const std::string& productId, const std::string&) {
    if (!_purchaseDelegate || !_coroutineBehaviour) return false;
    // It names the same runner for every purchase, and so tells nothing new after the first.
    Log::InfoOnce("_coroutineBehaviour: " + _coroutineBehaviour->gameObject()->name());
    _coroutineBehaviour->StartTask(PurchaseCoroutine(this, productId));
    return true;
}

bool EditorPurchaseProvider::RestoreNonConsumablePurchases(
    const std::vector<std::string>& productIds) {
    if (!_coroutineBehaviour) return false;
    _coroutineBehaviour->StartTask(RestoreCoroutine(this, productIds));
    Log::Info("Simulating restore in Editor!");
    return true;
}

Task EditorPurchaseProvider::ProductRequestCoroutine(Ref<EditorPurchaseProvider> self,
                                                     std::vector<std::string> productIds) {
    co_await Seconds(PRODUCTREQUEST_DELAY);
    if (!self) co_return;
    const bool success = Random::Value() > PRODUCTREQUEST_FAIL_CHANCE;
    std::vector<ProductRequestResultInfo> infos;
    for (std::size_t i = 0; success && i < productIds.size(); ++i) {
        const std::string price = DUMMY_PRICES_LOCALIZED[i % DUMMY_PRICES_LOCALIZED.size()];
        infos.push_back({.productId = productIds[i],
                         .localizedPrice = price,
                         .title = "Editor title",
                         .description = "Editor description",
                         .localizedPriceWithCurrency = price});
    }
    SafeInvoke(self->_productRequestDelegate, success, infos);
}

Task EditorPurchaseProvider::PurchaseCoroutine(Ref<EditorPurchaseProvider> self,
                                               std::string productId) {
    co_await Seconds(PURCHASE_DELAY);
    if (!self) co_return;
    PurchaseResult result = PurchaseResult::Completed;
    if (Random::Value() < PURCHASE_FAIL_CHANCE) {
        result = PurchaseResult::Failed;
    } else {
        Preferences::SetString("restore" + productId, productId);
        Preferences::Save();
    }
    // Each purchase a transaction of its own, or the service would credit only the first.
    const std::string transactionId =
        std::string(DUMMY_TRANSACTION_ID) + "-" + Guid::NewGuid().ToString();
    SafeInvoke(self->_purchaseDelegate, productId, transactionId, std::string(dummyReceipt),
               std::string("dummycookie"), result);
}

Task EditorPurchaseProvider::RestoreCoroutine(Ref<EditorPurchaseProvider> self,
                                              std::vector<std::string> productIds) {
    co_await Seconds(0);
    if (!self) co_return;
    if (Random::Value() < 0.0f) {
        SafeInvoke(self->_restorePurchaseFinishedDelegate, RestoreFinishedResult::Failed);
        co_return;
    }
    bool anyRestored = false;
    for (const std::string& id : productIds) {
        if (std::ranges::find(LIST_OF_IDS_TO_RESTORE, id) == LIST_OF_IDS_TO_RESTORE.end()) continue;
        anyRestored = true;
        SafeInvoke(self->_itemRestoredDelegate, id, std::string(DUMMY_TRANSACTION_ID),
                   std::string("dummycookie"));
        if (!self) co_return;
    }
    SafeInvoke(
        self->_restorePurchaseFinishedDelegate,
        anyRestored ? RestoreFinishedResult::Completed : RestoreFinishedResult::NothingToRestore);
}

}  // namespace gorath
