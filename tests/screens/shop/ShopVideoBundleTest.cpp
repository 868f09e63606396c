#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetTools.h"
#include "platform/ads/VideoAdsManager.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/sdk/SystemInfo.h"
#include "screens/shop/ShopTest.h"
#include "screens/shop/list/ShopMiscCells.h"

namespace gorath {

namespace {

constexpr auto xpBoost = ConsumableConstants::ExperienceBoost;

class ShopVideoBundleTest : public ShopTest {
protected:
    ShopVideoBundleTest() {
        SystemInfo::current().locale = "en_GB.UTF-8";
        auto stand = std::make_unique<AdMediationSdk>();
        sdk = stand.get();
        AdMediationSdk::Install(std::move(stand));
        model().TutorialCompleted = true;
    }

    static Ref<Button> WatchButton() {
        return FindComponent<VideoBundleCellMisc>()
            ->transform()
            ->FindDescendant("Watch")
            ->gameObject()
            ->GetComponent<Button>();
    }

    /// What the button says, or nothing while its spinner shows.
    static std::string WatchText() {
        const Ref<Transform> label = WatchButton()->transform()->FindDescendant("Label");
        if (!label->gameObject()->activeSelf()) return "";
        return label->gameObject()->GetComponent<Label>()->text;
    }

    static const VideoBundlePack& Bundle() { return *GameData::current()->VideoBundles.at(0); }

    AdMediationSdk* sdk = nullptr;
};

TEST_F(ShopVideoBundleTest, TheButtonWaitsForAVideoAndSaysSoAfterAWhile) {
    sdk->hasFill = false;
    OpenShop();
    ASSERT_TRUE(FindComponent<VideoBundleCellMisc>());
    EXPECT_FALSE(WatchButton()->isInteractable());
    EXPECT_EQ(WatchText(), "");
    // The waiting spinner keeps within the button instead of spilling over the rows.
    const Transform& button = *WatchButton()->transform();
    const int height = button.gameObject()->GetComponent<Widget>()->height();
    for (const char* part : {"Plate", "Orbs"}) {
        SCOPED_TRACE(part);
        const Ref<Transform> drawn = button.FindDescendant(part);
        ASSERT_TRUE(drawn);
        EXPECT_LE(WidgetBounds(button, *drawn).size().y, float(height));
    }
    StepSeconds(VideoBundleCellMisc::NO_VIDEO_SECONDS + 0.5);
    EXPECT_EQ(WatchText(), "No Video");
    EXPECT_FALSE(WatchButton()->isInteractable());

    sdk->hasFill = true;
    VideoAdsManager::instance().TryCachingVideosAgain();
    Settle();
    EXPECT_TRUE(WatchButton()->isInteractable());
    EXPECT_EQ(WatchText(), "Watch video");
}

TEST_F(ShopVideoBundleTest, AVideoWatchedToTheEndGrantsTheBundleAndATimeOutOffersARetry) {
    sdk->hasFill = true;
    VideoAdsManager::instance().TryCachingVideosAgain();
    Settle();
    OpenShop();
    const int before = model().Consumables.at(xpBoost);

    sdk->nextOutcome = AdMediationSdk::Outcome::Skipped;
    supplies()->WatchVideoForBundle(Bundle());
    Settle();
    EXPECT_FALSE(popups().isBlocking());
    EXPECT_EQ(model().Consumables.at(xpBoost), before);

    VideoAdsManager::instance().TryCachingVideosAgain();
    Settle();
    sdk->nextOutcome = AdMediationSdk::Outcome::Watched;
    service->SetTestDownloadResult(DownloadResult::TimedOut);
    supplies()->WatchVideoForBundle(Bundle());
    Settle();
    EXPECT_EQ(model().Consumables.at(xpBoost), before);
    EXPECT_FALSE(popups().isBlocking());
    ASSERT_TRUE(IsShown("No answer"));

    service->SetTestDownloadResult(DownloadResult::Success);
    Tap("Frame/Ok");
    Settle();
    EXPECT_EQ(model().Consumables.at(xpBoost), before + 1);
    EXPECT_GE(celebrations, 1);
    EXPECT_FALSE(popups().isBlocking());
}

}  // namespace

}  // namespace gorath
