#include <gmock/gmock.h>

#include "engine/storage/Preferences.h"
#include "platform/purchases/InAppPurchaseProvider.h"
#include "platform/purchases/NativePurchaseProviders.h"
#include "platform/purchases/ProviderReports.h"
#include "platform/sdk/Platform.h"
#include "support/ExpectedErrors.h"
#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string Written(const JavaValue& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    if (const auto* number = std::get_if<int>(&value)) return std::to_string(*number);
    if (const auto* text = std::get_if<std::string>(&value)) return '"' + *text + '"';
    return "null";
}

/// A Java side that writes down every call, and answers each with `answer`.
struct RecordingJava : IJavaBridge {
    struct Object : IJavaObject {
        Object(RecordingJava& java, std::string className) : java(java), className(className) {}

        JavaValue Call(std::string_view method, const std::vector<JavaValue>& arguments) override {
            std::string line = std::string(method) + "(";
            for (std::size_t i = 0; i < arguments.size(); ++i)
                line += (i ? ", " : "") + Written(arguments[i]);
            java.log.push_back(line + ")");
            return java.answer;
        }
        void SetField(std::string_view field, const JavaValue& value) override {
            java.log.push_back(std::string(field) + " = " + Written(value));
        }

        RecordingJava& java;
        std::string className;
    };

    std::unique_ptr<IJavaObject> New(std::string_view className) override {
        log.push_back("new " + std::string(className));
        return std::make_unique<Object>(*this, std::string(className));
    }
    JavaValue GetStatic(std::string_view, std::string_view) override { return {}; }

    std::vector<std::string> Take() { return std::exchange(log, {}); }

    std::vector<std::string> log;
    JavaValue answer = true;
};

class NativeStoreBridgeTest : public WorldTest {
protected:
    NativeStoreBridgeTest() { Platform::Set(RuntimePlatform::Android, java); }
    ~NativeStoreBridgeTest() override { Platform::Set(RuntimePlatform::Linux); }

    void Send(const char* receiver, const char* message, const std::string& text = "") {
        Platform::SendMessage(receiver, message, text);
    }
    void Android(const char* message, const std::string& text = "") {
        Send(AndroidPurchaseProvider::BRIDGE_DELEGATE_GAMEOBJECT_NAME,
             (std::string("AndroidPurchaseProvider_") + message).c_str(), text);
    }

    std::vector<std::string> Reports() { return std::exchange(reports.lines, {}); }

    std::shared_ptr<RecordingJava> java = std::make_shared<RecordingJava>();
    ProviderReports reports;
};

TEST_F(NativeStoreBridgeTest, TheAndroidBridgeCallsThePluginAndHearsItsAnswers) {
    AndroidPurchaseProvider provider;
    provider.Init(reports);
    provider.Init(reports);
    EXPECT_THAT(java->Take(),
                ElementsAre("new com.vexlo.androidiablibrary.IABBridge", "debugLogsEnabled = false",
                            "shouldAutorestoreOnProductRequest = false", "init()",
                            "debugLogsEnabled = false", "shouldAutorestoreOnProductRequest = false",
                            "init()"));
    Android("InitSuccessful", "ignored");
    Android("InitFailed");
    EXPECT_THAT(Reports(), ElementsAre("init: ok", "init: failed"));

    ExpectError(
        "[AndroidPurchaseProvider] The product id: durable.Hat contains uppercase letters.");
    provider.RequestProductInfo({"gold", "durable.Hat"});
    EXPECT_TRUE(provider.StartPurchase("gold"));
    java->answer = false;
    EXPECT_FALSE(provider.StartPurchase("gold", "cookie"));
    EXPECT_FALSE(provider.CanMakePurchases());
    provider.RestoreNonConsumablePurchases({"durable.Hat"});
    EXPECT_THAT(java->Take(),
                ElementsAre(R"(requestProductInfo("gold;durable.Hat", "True;False;"))",
                            R"(startPurchase("gold"))", R"(startPurchase("gold", "cookie"))",
                            "isIabPossible()",
                            R"(restoreNonConsumablePurchases("durable.Hat", "False;"))"));

    ExpectError(
        "[AndroidPurchaseProvider] AndroidPurchaseProvider ERROR: Malformed message from native "
        "code: 2;a;$1;A;Aa");
    Android("ProductRequestSuccessful", "2;a;$1;A;Aa;b;$2;B;Bb");
    Android("ProductRequestSuccessful", "2;a;$1;A;Aa");
    Android("ProductRequestFailed", "whatever");
    EXPECT_THAT(Reports(), ElementsAre("products: ok a=$1 b=$2", "products: failed"));
}

TEST_F(NativeStoreBridgeTest, AndroidPurchaseMessagesBecomeReports) {
    AndroidPurchaseProvider provider;
    provider.Init(reports);
    const struct {
        const char *message, *text, *report;
    } cases[] = {
        {"PurchasePurchased", "gold;t1;x;c;r", "purchase: gold t1 r c Completed"},
        {"PurchaseRestored", "durable;t2;x;c;r", "restored: durable t2 c"},
        {"PurchaseRefunded", "durable;t3;x;c;r", "refunded: durable"},
        {"PurchaseFailed", "gold;t4;x;c;r;2", "purchase: gold t4 r c Canceled"},
        {"PurchaseFailed", "gold;t5;x;c;r;3", "purchase: gold t5 r c AlreadyOwned"},
        {"PurchaseFailed", "gold;t6;x;c;r;x", "purchase: gold t6 r c Failed"},
        {"PurchaseFailed", "gold;t7;x;c;r;9", "purchase: gold t7 r c Failed"},
        {"PurchaseFailed", "gold;t8;x;c;r", "purchase: gold t8 r c Failed"},
        {"RestoreFinished", "1", "restore finished: NothingToRestore"},
        {"RestoreFinished", "2", "restore finished: Completed"},
        {"RestoreFinished", "0", "restore finished: Failed"},
        {"RestoreFinished", "x", "restore finished: Failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Android(c.message, c.text);
        EXPECT_THAT(Reports(), ElementsAre(c.report));
    }
    ExpectError(
        "[AndroidPurchaseProvider] AndroidPurchaseProvider ERROR: Malformed message from native "
        "code: gold;t9");
    Android("PurchasePurchased", "gold;t9");
    EXPECT_THAT(Reports(), IsEmpty());
}

TEST_F(NativeStoreBridgeTest,
       AConsumableHandedBackIsOnlyFinishedAgainUntilItsConsumptionIsConfirmed) {
    AndroidPurchaseProvider provider;
    provider.Init(reports);
    java->Take();
    provider.FinishPurchase("gold", "t1");
    provider.FinishPurchase("durable", "t2");
    EXPECT_EQ(Preferences::GetString("SHOULD_CONSUME_t1"), "gold");
    EXPECT_FALSE(Preferences::HasKey("SHOULD_CONSUME_t2"));

    Android("PurchasePurchased", "gold;t1;x;;r");
    EXPECT_THAT(Reports(), IsEmpty());
    EXPECT_THAT(java->Take(),
                ElementsAre(R"(finishPurchase("gold", "t1"))", R"(finishPurchase("durable", "t2"))",
                            R"(finishPurchase("gold", "t1"))"));
    Android("ConsumeFinished", "t1");
    EXPECT_FALSE(Preferences::HasKey("SHOULD_CONSUME_t1"));
    Android("PurchasePurchased", "gold;t1;x;;r");
    EXPECT_THAT(Reports(), ElementsAre("purchase: gold t1 r  Completed"));
}

TEST_F(NativeStoreBridgeTest, TheKindleBridgeCallsThePluginAndHearsItsAnswers) {
    KindlePurchaseProvider provider;
    provider.Init(reports);
    EXPECT_THAT(Reports(), ElementsAre("init: ok"));
    provider.RequestProductInfo({"a", "b"});
    EXPECT_TRUE(provider.StartPurchase("a", "ignored"));
    provider.FinishPurchase("a", "t1");
    EXPECT_TRUE(provider.RestoreNonConsumablePurchases({"a"}));
    EXPECT_THAT(
        java->Take(),
        ElementsAre("new com.vexlo.kindleinapppurchase.KindleManager", "debugLogsEnabled = false",
                    R"(QueryProductData("a;b"))", R"(InitiatePurchase("a"))",
                    R"(NotifyPurchaseFulfillment("t1", true))", "InitiateRestore()"));

    const struct {
        const char *message, *text, *report;
    } cases[] = {
        {"ProductRequestSuccessful", "1;a;$1;A;Aa", "products: ok a=$1"},
        {"ProductRequestFailed", "", "products: failed"},
        {"ProductPurchasedSuccessfully", "a;t1", "purchase: a t1   Completed"},
        {"ProductPurchaseInvalidId", "a;t2", "purchase: a t2   ItemUnavailable"},
        {"ProductPurchaseFailed", "a;t3", "purchase: a t3   Canceled"},
        {"ProductRefunded", "a;t4", "refunded: a"},
        {"ProductRestoredSuccessfully", "a;t5", "restored: a t5 "},
        {"ProductRestoreFinished", "", "restore finished: Completed"},
        {"ProductRestoreFinishedButNothingHasBeenRestored", "",
         "restore finished: NothingToRestore"},
        {"ProductRestoreFailed", "", "restore finished: Failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        Send(KindlePurchaseProvider::BRIDGE_DELEGATE_GAMEOBJECT_NAME, c.message, c.text);
        EXPECT_THAT(Reports(), ElementsAre(c.report));
    }
    ExpectError(
        "[KindlePurchaseProvider] KindlePurchaseProvider ERROR: Malformed message from native "
        "code: a");
    Send(KindlePurchaseProvider::BRIDGE_DELEGATE_GAMEOBJECT_NAME, "ProductPurchaseFailed", "a");
    EXPECT_THAT(Reports(), IsEmpty());
}

TEST_F(NativeStoreBridgeTest, TheFacadeRefusesUntilItsStoreHasStarted) {
    InAppPurchaseProvider& facade = InAppPurchaseProvider::instance();
    EXPECT_TRUE(InAppPurchaseProvider::isInstanced());
    EXPECT_FALSE(facade.StartPurchase("a", "c"));
    facade.Init(reports);
    EXPECT_EQ(facade.state(), IAPPluginInitializationState::Initializing);
    EXPECT_FALSE(facade.StartPurchase("a"));
    EXPECT_FALSE(facade.RestoreNonConsumablePurchases({"a"}));
    EXPECT_THAT(Reports(), ElementsAre("purchase: a    Failed", "restore finished: Failed"));

    Android("InitSuccessful");
    EXPECT_EQ(facade.state(), IAPPluginInitializationState::InitializedSuccessfully);
    java->Take();
    facade.RequestProductInfo({"a", "b", "a"});
    EXPECT_TRUE(facade.StartPurchase("a"));
    EXPECT_THAT(java->Take(),
                ElementsAre("isIabPossible()", R"(requestProductInfo("a;b", "True;True;"))",
                            "isIabPossible()", R"(startPurchase("a", ""))"))
        << "the store is asked with an empty cookie";

    Android("ProductRequestSuccessful", "2;a;$1;A;Aa;a;$9;A;Aa");
    ProductRequestResultInfo info;
    EXPECT_TRUE(facade.TryGetLatestRequestedProductInfoForProductId("a", info));
    EXPECT_EQ(info.localizedPrice, "$1");
    EXPECT_FALSE(facade.TryGetLatestRequestedProductInfoForProductId("A", info));
    Android("ProductRequestFailed");
    EXPECT_THAT(facade.GetLatestRequestedProductInfo(), IsEmpty());
}

TEST_F(NativeStoreBridgeTest, TheFacadeHasNoStoreOnTheDesktop) {
    Platform::Set(RuntimePlatform::Linux);
    ExpectError("[InAppPurchaseProvider] There's no provider for the current platform.");
    InAppPurchaseProvider facade;
    facade.Init(reports);
    EXPECT_FALSE(facade.CanMakePurchases());
}

}  // namespace
}  // namespace gorath
