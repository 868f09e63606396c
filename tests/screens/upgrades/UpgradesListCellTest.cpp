/*
 * Checks one upgrade row as the player sees it: tier bar, values, prices, lock and badge, and also
 * the claim notices. The fixture opens the profile popup and takes the first row it finds as
 * `cell`; Fill() then overwrites that row with an item the test chooses, and Part(), Shows(),
 * Text() and Segments() read the result back by child path. Purchases are collected in `purchases`
 * and not carried out. Prices come from `design`, a copy of the game data put in place before the
 * popup is built, while the badge and the tutorial lock also depend on the profile's player.
 */
#include <memory>
#include <string>
#include <vector>

#include "base/text/Format.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteWidget.h"
#include "foundation/text/Strings.h"
#include "gamedata/GorathExtensions.h"
#include "gamedata/meta/EnumProperties.h"
#include "screens/popups/FrontScreenPopupTest.h"
#include "screens/upgrades/GridBarCell.h"
#include "screens/upgrades/UpgradesClaimPopup.h"
#include "screens/upgrades/UpgradesListCell.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {

namespace {

using enum UpgradeablesConstants;
using enum GameCurrencyConstants;

/// A row of the profile's upgrades, filled with an item of the test's own.
class UpgradesListCellTest : public FrontScreenPopupTest {
protected:
    UpgradesListCellTest() {
        ConnectOfflineService();
        // A test may change prices, so it gets its own copy, which has to be current before a row
        // reads the data.
        design = std::make_shared<GameData>(*GameData::current());
        GameData::SetCurrent(design);
        popups().CreateProfilePopup([] {}, Hold());
        Step(3);
        cell = FindComponents<UpgradesListCell>().at(0);
    }

    // Hands the item straight to the row, so `current` and `unlockable` need not match the
    // profile's player; tests that depend on the player set both. `untilNext` is the number in the
    // lock text, and the row test expects the default 7 there.
    void Fill(UpgradeablesConstants kind, int current, int unlockable, int untilNext = 7) {
        OverviewCellObject item;
        item.content = {.upgradeType = kind,
                        .MaxUnlockable = unlockable,
                        .current = current,
                        .levelUntilNextUpgrade = untilNext};
        item.onPurchase = [this](GameCurrencyConstants currency, int price, auto kind) {
            purchases.push_back({currency, price, kind});
        };
        cell->SetCell(item);
        Step(3);
    }

    // The found child is used at once, so the path must exist below the cell.
    Ref<GameObject> Part(std::string_view path) const {
        return cell->transform()->Find(path)->gameObject();
    }
    bool Shows(std::string_view path) const { return Part(path)->activeSelf(); }
    std::string Text(std::string_view path) const {
        return Part(path)->GetComponent<Label>()->text;
    }

    /// The segments of the tier bar, and how many of them are full.
    std::pair<int, int> Segments() const {
        const auto full = Asset::Load<Sprite>("deck/gauge_full");
        int count = 0, filled = 0;
        for (const Ref<GridBarCell>& segment :
             Part("Tiers/View")->transform()->GetComponentsInChildren<GridBarCell>()) {
            ++count;
            const auto background = segment->transform()->Find("Background");
            if (background->GetComponent<SpriteWidget>()->sprite == full) ++filled;
        }
        return {count, filled};
    }

    struct Purchase {
        GameCurrencyConstants currency;
        int price;
        UpgradeablesConstants kind;
    };

    std::shared_ptr<GameData> design;
    Ref<UpgradesListCell> cell;
    std::vector<Purchase> purchases;
};

TEST_F(UpgradesListCellTest, TheRowShowsTheTiersThePricesAndTheLock) {
    const int healthTiers = static_cast<int>(GorathExtensions::Properties(HitPoints).prices.size());
    const int manaTiers = static_cast<int>(GorathExtensions::Properties(Mana).prices.size());
    struct Case {
        UpgradeablesConstants kind;
        int current, unlockable;
        // There is one segment more than there are prices, as tier 0 has its own: at tier 2 three
        // segments are full.
        int segments, full;
        bool buys;
        std::string lock;  // empty when the locked button is hidden
    };
    for (const Case& c : std::vector<Case>{
             {HitPoints, 2, 4, healthTiers + 1, 3, true, ""},
             {HitPoints, 1, 1, healthTiers + 1, 2, false,
              Format(Strings::Get("UPGRADE_NEXT_LEVEL"), 7)},
             {Mana, manaTiers, manaTiers, manaTiers + 1, manaTiers + 1, false,
              Strings::Get("MAX_UPGRADE")},
         }) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " at " + std::to_string(c.current));
        Fill(c.kind, c.current, c.unlockable);
        EXPECT_EQ(Segments(), std::pair(c.segments, c.full));
        EXPECT_EQ(Shows("Buy"), c.buys);
        EXPECT_EQ(Shows("Locked"), !c.lock.empty());
        if (!c.lock.empty()) EXPECT_EQ(Text("Locked/Label"), c.lock);
        // Just the Mana row is complete: its current tier equals the number of prices, so full
        // equals segments. In the first row full is 3 but segments are at least 4, since
        // prices.at(2) below must exist.
        const bool complete = c.current == c.full - 1 && c.full == c.segments;
        EXPECT_EQ(Shows("Values/Max/Value"), complete);
        for (const char* part : {"Values/Now/Value", "Values/Next/Value", "Values/Arrow"})
            EXPECT_EQ(Shows(part), !complete) << part;
    }

    Fill(HitPoints, 2, 4);
    // Tier 2 is owned, so the price of the step to tier 3 is at index 2.
    const int price = GorathExtensions::Properties(HitPoints).prices.at(2).at(Gold);
    EXPECT_EQ(Text("Buy/Label"), std::to_string(price));
    host.Tap(ScreenPointOf(*cell->buyBtn()).value());
    Step(2);
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0].currency, Gold);
    EXPECT_EQ(purchases[0].price, price);
    EXPECT_EQ(purchases[0].kind, HitPoints);
}

TEST_F(UpgradesListCellTest, ValuesNameTheirUnitsOneUseOrMore) {
    const GameData& data = *GameData::current();
    Fill(HitPoints, 0, 1);
    EXPECT_EQ(Text("Values/Now/Value"), std::to_string(data.UpgradeEffectiveValue(HitPoints, 0)) +
                                            Strings::Get("UPGRADES_LIST_HP"));
    // Charges take their unit from the number: 1 gets the singular text, any other value the
    // plural. Tier 0 fills the current value and tier 1 the next one.
    for (const UpgradeablesConstants kind : {PowerChargeCapacity, ManaChargeCapacity}) {
        Fill(kind, 0, 1);
        for (const auto& [tier, path] :
             {std::pair(0, "Values/Now/Value"), std::pair(1, "Values/Next/Value")}) {
            const int value = data.UpgradeEffectiveValue(kind, tier);
            EXPECT_EQ(Text(path),
                      std::to_string(value) +
                          Strings::Get(value == 1 ? "UPGRADES_LIST_USE" : "UPGRADES_LIST_USES"));
        }
    }
    // Without a value of 1 in the data the loop would compare plural texts alone; this makes sure
    // that the singular was met.
    ASSERT_EQ(data.UpgradeEffectiveValue(PowerChargeCapacity, 0), 1) << "the case of one use";
}

TEST_F(UpgradesListCellTest, BeforeTheEndOfTheTutorialTheRowIsLocked) {
    LocalPlayer& player = *profile().Model;
    player.TutorialCompleted = false;
    // Gold and an open tier are there from the start, so that the tutorial flag is the one thing
    // that changes between the two fills.
    player.currency[Gold] = 1000000;
    player.CurrentUpgradeValues[HitPoints] = 0;
    player.MaximumUpgradeValues[HitPoints] = 3;
    Fill(HitPoints, 0, 3);
    EXPECT_EQ(Text("Name"), Strings::Get("UPGRADE_LOCKED"));
    EXPECT_EQ(Text("Description"), Strings::Get("UPGRADE_DESCRIPTION_TUTORIAL_LOCKED"));
    EXPECT_FALSE(Shows("Buy"));
    EXPECT_FALSE(Shows("Badge"));

    player.TutorialCompleted = true;
    Fill(HitPoints, 0, 3);
    EXPECT_EQ(Text("Name"), GorathExtensions::Properties(HitPoints).localizedName());
    EXPECT_TRUE(Shows("Buy"));
    EXPECT_TRUE(Shows("Badge"));
}

TEST_F(UpgradesListCellTest, TheBadgeShowsWhenAnyCurrencyOfATierIsAtHand) {
    // `design` is the current game data, so the change reaches the row. Tier 0 now costs 1000000
    // gold or 5 tokens. With 10 gold the player cannot pay in gold, so the badge depends on the
    // tokens: hidden at 4, shown at 5, the exact price.
    design->UpgradablesEnumProperties.at(HitPoints).prices[0] = {{Gold, 1000000}, {Token, 5}};
    LocalPlayer& player = *profile().Model;
    player.currency[Gold] = 10;
    player.CurrentUpgradeValues[HitPoints] = 0;
    player.MaximumUpgradeValues[HitPoints] = 1;
    for (const int tokens : {4, 5}) {
        player.currency[Token] = tokens;
        Fill(HitPoints, 0, 1);
        EXPECT_EQ(Shows("Badge"), tokens == 5) << tokens << " tokens";
        EXPECT_TRUE(Shows("Upper") && Shows("Lower")) << "a button for each currency";
    }
}

TEST_F(UpgradesListCellTest, TheClaimNoticeShowsItsTitleInItsOwnLabel) {
    for (const char* kind : {"", "AncientUnlockPopup", "MysteryBoxClaimPopup"}) {
        SCOPED_TRACE(kind);
        // The three creators share one signature, so a member pointer picks the one to call; the
        // empty name stands for the upgrade claim.
        const auto show = std::string(kind).empty() ? &OtherPopUpManager::CreateUpgradesClaimPopup
                          : std::string(kind) == "AncientUnlockPopup"
                              ? &OtherPopUpManager::CreateAncientUnlockPopup
                              : &OtherPopUpManager::CreateMysteryBoxClaimPopup;
        (popups().*show)("The title", "The message", "Go on", Hold());
        Step(3);
        EXPECT_TRUE(IsShown("The title"));
        EXPECT_TRUE(IsShown("The message"));
        EXPECT_TRUE(IsShown("Go on"));
        Ref<UpgradesClaimPopup> notice;
        for (const Ref<UpgradesClaimPopup>& popup : FindComponents<UpgradesClaimPopup>())
            notice = popup;
        ASSERT_TRUE(notice);
        // The shard and box notice carries its title on the ribbon, as other notices do; the
        // upgrade claims keep the ribbon folded and the title inside the window.
        const bool onRibbon = std::string(kind) == "MysteryBoxClaimPopup";
        EXPECT_EQ(notice->transform()->Find("Body/Frame/Title")->gameObject()->activeSelf(),
                  onRibbon);
        EXPECT_EQ(notice->transform()->Find("Body/Message/NewTitle")->gameObject()->activeSelf(),
                  !onRibbon);

        // The caller's action gets the tap as it is: no blocker stands while it holds the close.
        held.clear();
        // The close is handed to `held` and not run yet: the notice stays active until held.back()
        // is called.
        notice->HideWithAction();
        ASSERT_EQ(held.size(), 1u);
        EXPECT_FALSE(popups().isBlocking());
        EXPECT_TRUE(notice->gameObject()->activeSelf());
        held.back()();
        Step(3);
        EXPECT_FALSE(notice->gameObject()->activeSelf());
        // Clears this notice away, as the next round looks for the same texts.
        Popup::ClosePopups();
        popups().ClearStack(false);
        Step(3);
    }
}

}  // namespace

}  // namespace gorath
