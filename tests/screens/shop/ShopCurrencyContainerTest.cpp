/*
 * Checks the shop's list of currency packs: its grouping, its wording, and what it shows when
 * there are no packs or a purchase is unfinished. The tests set flags on the player's model or
 * answers on the offline service, open the shop, and then read the list's row records or the texts
 * on screen. Taps that reach the service are followed by Settle, since the reply arrives later.
 * Outline turns the row records into short strings so that whole lists can be compared at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/ScreenElement.h"
#include "gamedata/GorathExtensions.h"
#include "gamedata/meta/EnumProperties.h"
#include "screens/shop/ShopTest.h"

namespace gorath {

namespace {

using Treasure = ShopCurrencyContainer;
constexpr auto gold = GameCurrencyConstants::Gold;

/// The rows in short: "#" and the header, or what a pack pays, with "+ads" for the banner.
std::vector<std::string> Outline(const Treasure& list) {
    std::vector<std::string> rows;
    for (const Treasure::Row& row : list.rows()) {
        if (const auto* text = dynamic_cast<const Treasure::TextCellObject*>(row.get())) {
            rows.push_back("# " + text->Text);
            continue;
        }
        // A cast to a reference throws when it does not fit, so a row of some third kind fails the
        // test instead of being skipped.
        const auto& pack = dynamic_cast<const Treasure::CurrencyCellObject&>(*row);
        std::string pays;
        for (const auto& [currency, reward] : pack.product->currencyRewards) {
            // Currencies are joined in the order the product holds them, so a pack paying both
            // reads as tokens, a plus sign and gold.
            pays +=
                (pays.empty() ? "" : "+") + GorathExtensions::Properties(currency).localizedName();
        }
        rows.push_back(pays + (pack.adsEnabled ? " +ads" : ""));
    }
    return rows;
}

class ShopCurrencyContainerTest : public ShopTest {};

TEST_F(ShopCurrencyContainerTest, PacksAreGroupedByWhatTheyPay) {
    const std::string g = GorathExtensions::Properties(gold).localizedName();
    const std::string t =
        GorathExtensions::Properties(GameCurrencyConstants::Token).localizedName();
    const std::string mixed = t + "+" + g;
    struct Case {
        const char* player;
        bool tutorialDone, abRemovesAds, madePurchase;
        std::vector<std::string> rows;
    };
    // The store has three gold packs, one token pack and one paying both. The token group appears
    // only once the tutorial is done. The ads banner replaces the heading of the groups paying a
    // single currency, never that of the mixed one, and only while no purchase has been made: the
    // last player has the ads test switched on, yet sees plain headings.
    const Case cases[] = {
        {"in the tutorial", false, false, false, {"# " + g, g, g, g, "# More packs", mixed}},
        {"past the tutorial",
         true,
         false,
         false,
         {"# " + g, g, g, g, "# " + t, t, "# More packs", mixed}},
        {"told that purchases remove ads",
         true,
         true,
         false,
         {"# Any purchase removes ads", g + " +ads", g + " +ads", g + " +ads",
          "# Any purchase removes ads", t + " +ads", "# More packs", mixed}},
        {"who has bought before", false, true, true, {"# " + g, g, g, g, "# More packs", mixed}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player);
        model().TutorialCompleted = c.tutorialDone;
        model().abTests["ab_purchase_removes_ads"] = c.abRemovesAds;
        model().MadeAnyInAppPurhcase = c.madePurchase;
        // Opened again for each case, after its flags are set, so that the rows reflect them.
        OpenShop();
        EXPECT_EQ(Outline(*treasure()), c.rows);
    }
}

TEST_F(ShopCurrencyContainerTest, APackPayingOneCurrencySaysHowMuchOfItThePackHolds) {
    OpenShop();
    Tap("CurrencyButton");
    Step(2);
    const std::vector<std::string> shown = VisibleTexts();
    int told = 0;
    for (const Treasure::Row& row : treasure()->rows()) {
        const auto* pack = dynamic_cast<const Treasure::CurrencyCellObject*>(row.get());
        // Headings give null here, and mixed packs are passed over because no single amount
        // describes them.
        if (pack == nullptr || pack->product->currencyRewards.size() != 1) continue;
        const auto& [currency, reward] = *pack->product->currencyRewards.begin();
        const std::string amount = std::to_string(reward->Amount) + " " +
                                   GorathExtensions::Properties(currency).localizedName();
        // The space after the currency's name asks for a text that goes on past it, so a bare
        // amount does not count. Only texts in view are searched, so the check below sets a
        // minimum and not an exact number.
        told += static_cast<int>(std::ranges::count_if(
            shown, [&](const std::string& text) { return text.starts_with(amount + " "); }));
    }
    // Two packs bear the same name, so only what they hold tells them apart.
    EXPECT_GE(told, 2) << "the rows in view say what their packs pay";
}

TEST_F(ShopCurrencyContainerTest, AStoreListWithoutPacksOffersToTryAgain) {
    OpenShop();
    Tap("CurrencyButton");
    ShopProducts none;
    // An empty list is handed over directly, so the empty state shows without the service having
    // to fail. Retry then asks the service for the real list.
    treasure()->SetListContent(none, {});
    Step(2);
    EXPECT_TRUE(treasure()->rows().empty());
    EXPECT_TRUE(IsShown("The shop is shut"));
    Tap("Refresh/Retry");
    Settle();
    EXPECT_FALSE(IsShown("The shop is shut"));
    EXPECT_FALSE(treasure()->rows().empty());
}

TEST_F(ShopCurrencyContainerTest, AnUnfinishedPurchaseHidesThePacksUntilItIsCollected) {
    OpenShop();
    Tap("CurrencyButton");
    const int held = model().currency.at(gold);
    service->SetTestDownloadResult(DownloadResult::TimedOut);
    // Row 0 is the gold heading, so row 1 is the first gold pack. The cast is not checked at run
    // time and relies on that order. The shared pointer keeps the record alive when the list is
    // emptied below.
    const auto pack =
        std::static_pointer_cast<Treasure::CurrencyCellObject>(treasure()->rows().at(1));
    const int pays = pack->product->currencyRewards.at(gold)->Amount;
    TapPack(pack->product);
    EXPECT_TRUE(IsShown("No answer"));
    Tap("Frame/Ok");
    Settle();
    EXPECT_EQ(profile().UnfinishedPurchases().size(), 1u);
    // While the paid pack is outstanding the list offers nothing else to buy, and the wallet stays
    // as it was.
    EXPECT_TRUE(treasure()->rows().empty());
    EXPECT_TRUE(IsShown("Collect your purchase"));
    EXPECT_EQ(model().currency.at(gold), held);

    // Set before the tap, since collecting asks the service again and would otherwise time out
    // once more.
    service->SetTestDownloadResult(DownloadResult::Success);
    Tap("Currency/Collect/Button");
    Settle();
    EXPECT_TRUE(profile().UnfinishedPurchases().empty());
    EXPECT_FALSE(IsShown("Collect your purchase"));
    EXPECT_FALSE(treasure()->rows().empty());
    // The wallet grows by the pack's amount exactly once, although the credit was tried twice.
    EXPECT_EQ(model().currency.at(gold), held + pays);
    EXPECT_FALSE(popups().isBlocking());
}

TEST_F(ShopCurrencyContainerTest, AStoreReplyAfterTheShopHasGoneOnlyLiftsTheBlocker) {
    OpenShop();
    Tap("CurrencyButton");
    treasure()->RefreshProducts(true);
    // The blocker shows that the request is still under way, so the reply arrives only after the
    // shop is destroyed.
    ASSERT_TRUE(popups().isBlocking());
    DestroyImmediate(shop()->gameObject());
    // The reply is handled here without its list. It must leave the list alone but still lift the
    // blocker, or the rest of the game would stay locked.
    Settle();
    EXPECT_FALSE(popups().isBlocking());
}

}  // namespace

}  // namespace gorath
