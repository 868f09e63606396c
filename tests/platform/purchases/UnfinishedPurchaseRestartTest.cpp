#include <gmock/gmock.h>

#include <filesystem>

#include "engine/storage/UserFolders.h"
#include "foundation/storage/FileUtil.h"
#include "foundation/storage/SaveGame.h"
#include "platform/purchases/StoreTest.h"
#include "support/ExpectedErrors.h"

namespace gorath {
namespace {

using testing::IsEmpty;
using Result = DownloadResult;

/// The game on a device, with its store of records, ended and started again.
class UnfinishedPurchaseRestartTest : public StoreTest {
protected:
    UnfinishedPurchaseRestartTest() {
        SaveGame::Init(root, {});
        Settle();
    }
    ~UnfinishedPurchaseRestartTest() override { std::filesystem::remove_all(root); }

    void Settle() {
        for (int i = 0; i < 5; ++i) {
            ThreadPooling::WaitForWorkers();
            Step();
        }
    }

    /// From now on no record of the table can be written.
    void BreakTheSave() {
        std::filesystem::create_directories(root + "UnfinishedPurchaseTable.tmp");
        AllowError("[FileUtil] ");
        AllowError("[SaveGame] There was an error when saving UnfinishedPurchaseTable");
    }

    /// The purchases that the next start will find on the device.
    std::vector<Purchase> Saved() const {
        const auto file =
            FileUtil::TryLoadFile(root + "UnfinishedPurchaseTable", SaveGame::SECRET());
        if (!file) return {};
        return FromJson<UnfinishedPurchaseTable>(Json::Parse(AsText(*file))).purchases;
    }

    /// Buys the product while the service lets the credit time out, so that only the device
    /// remembers the purchase.
    void BuyUncredited(const std::string& productId) {
        service->SetTestDownloadResult(Result::TimedOut);
        EXPECT_EQ(Buy(productId).result, Result::TimedOut);
        Settle();
        ASSERT_EQ(Saved().size(), 1u);
    }

    /// Starts the game again and lets it settle what it owes, as the shop does.
    void Restart() {
        Kill();
        Settle();
        Start();
        Resolve();
        Settle();
    }

    const std::string root = (UserFolders::Data() / "saves" / "DEV").string() + "/";
};

/// Where the game is ended, between the store's report and the service's answer.
enum class Moment { CreditNotSent, CreditUnderWay, CreditedNotAnswered, AnsweredNotWritten };

TEST_F(UnfinishedPurchaseRestartTest, APaidPurchaseIsCreditedOnceWhereverTheGameEnds) {
    for (const bool isSaveBroken : {false, true}) {
        for (const Moment moment : {Moment::CreditNotSent, Moment::CreditUnderWay,
                                    Moment::CreditedNotAnswered, Moment::AnsweredNotWritten}) {
            SCOPED_TRACE(testing::Message() << "save broken " << isSaveBroken << ", moment "
                                            << static_cast<int>(moment));
            Start();
            if (isSaveBroken) BreakTheSave();
            const int goldBefore = Gold();
            if (moment == Moment::CreditNotSent)
                service->SetTestDownloadResult(Result::CouldNotConnectServer);
            const auto answer = BeginBuying("DummyProduct2");
            switch (moment) {
                case Moment::CreditNotSent:
                case Moment::CreditUnderWay:
                    Await([&] { return !manager->UnfinishedPurchases().empty(); });
                    break;
                case Moment::CreditedNotAnswered:
                    Await([&] { return Gold() != goldBefore; });
                    break;
                case Moment::AnsweredNotWritten: Await([&] { return answer->result.has_value(); });
            }
            EXPECT_FALSE(moment != Moment::AnsweredNotWritten && answer->result);
            Kill();
            service->SetTestDownloadResult(Result::Success);
            Settle();

            Restart();
            EXPECT_EQ(Gold(), goldBefore + 100);
            EXPECT_THAT(manager->UnfinishedPurchases(), IsEmpty());
            EXPECT_THAT(store->pending, IsEmpty());
            Restart();
            EXPECT_EQ(Gold(), goldBefore + 100);
            EXPECT_THAT(Saved(), IsEmpty());
            std::filesystem::remove_all(root + "UnfinishedPurchaseTable.tmp");
        }
    }
}

TEST_F(UnfinishedPurchaseRestartTest, APurchaseWhoseFinishCouldNotBeWrittenIsNotCreditedAgain) {
    Start();
    const int goldBefore = Gold();
    ASSERT_NO_FATAL_FAILURE(BuyUncredited("DummyProduct2"));

    // The credit goes through, but the table that says so cannot be written.
    service->SetTestDownloadResult(Result::Success);
    BreakTheSave();
    EXPECT_EQ(Resolve().result, Result::Success);
    Settle();
    EXPECT_EQ(Gold(), goldBefore + 100);
    EXPECT_THAT(store->pending, IsEmpty());
    ASSERT_EQ(Saved().size(), 1u) << "the device still holds the credited purchase";

    std::filesystem::remove_all(root + "UnfinishedPurchaseTable.tmp");
    Restart();
    EXPECT_EQ(Gold(), goldBefore + 100);
    EXPECT_THAT(manager->UnfinishedPurchases(), IsEmpty());
    EXPECT_THAT(Saved(), IsEmpty());
}

TEST_F(UnfinishedPurchaseRestartTest, TheDeviceKeepsWhatTheServiceHasYetToCredit) {
    Start();
    const int goldBefore = Gold();
    ASSERT_NO_FATAL_FAILURE(BuyUncredited("DummyProduct"));
    EXPECT_EQ(Saved()[0].ProductId, "DummyProduct");
    EXPECT_EQ(Saved()[0].storeItemManagerToken, "token1");

    // The store will not start, so only the device remembers the purchase.
    Kill();
    service->SetTestDownloadResult(Result::Success);
    store->initializeFailure = StoreService::InitializationFailureReason::PurchasingUnavailable;
    Start();
    ASSERT_EQ(manager->UnfinishedPurchases().size(), 1u);
    EXPECT_EQ(Resolve().result, Result::Success);
    EXPECT_EQ(Gold(), goldBefore + 1000);
    Settle();
    EXPECT_THAT(Saved(), IsEmpty());
}

TEST_F(UnfinishedPurchaseRestartTest, ClearingForgetsTheSavedPurchasesToo) {
    Start();
    manager->PurchaseRequestCallback("DummyProduct", "t", "r", "", PurchaseResult::Completed);
    Settle();
    ASSERT_EQ(Saved().size(), 1u);
    manager->ClearSaved();
    Settle();
    EXPECT_THAT(Saved(), IsEmpty());
    Kill();
    Start();
    EXPECT_THAT(manager->UnfinishedPurchases(), IsEmpty());
}

}  // namespace
}  // namespace gorath
