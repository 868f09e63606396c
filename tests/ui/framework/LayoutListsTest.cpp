/*
 * Tests layout lists, which hold several rows of slots and fill one of them with objects, icons,
 * amounts, prices or reward models. The fixture loads built-in data, builds one cell from a
 * document and puts it below the screen anchor; each test then populates that cell, often
 * repeatedly, and checks what is shown and what was left over from the previous filling.
 */
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "gamedata/GameData.h"
#include "gamedata/StaticDataManager.h"
#include "screens/shop/rewards/MysteryBoxItem.h"
#include "service/rewards/RewardItemKinds.h"
#include "support/game/MenuTest.h"
#include "ui/framework/layout/ListOfGameObjectList.h"
#include "ui/framework/layout/WidgetLayoutLists.h"

namespace gorath {

namespace {

using enum GameCurrencyConstants;

struct ShopCell : Component {
    // These names are the keys of the "ShopCell" block in the fixture's document, so the two must
    // change together.
    static void Describe(Fields<ShopCell>& fields) {
        fields.Base<Component>();
        fields.Add("prices", &ShopCell::prices);
        fields.Add("goods", &ShopCell::goods);
        fields.Add("icons", &ShopCell::icons);
        fields.Add("amounts", &ShopCell::amounts);
    }

    ListOfButtonList prices;
    ListOfGameObjectList goods;
    ListOfSpriteList icons;
    ListOfLabelList amounts;
};
GORATH_REGISTER(ShopCell);

class LayoutListsTest : public MenuTest {
protected:
    LayoutListsTest() {
        const auto design = StaticDataManager::ReadBuiltIn();
        StaticDataManager::instance()->Init(design);
        GameData::SetCurrent(GameData::Convert(design));

        // The goods rows have 3, 1 and 5 slots, below A, B and C. The icons and amounts refer to
        // the same widgets as the two price buttons.
        AddDocument("cell", R"({
            "ShopCell": {
                "prices": {"List": [[{"button": "One", "icon": "One/Icon", "priceLabel": "One/Label"},
                                     {"button": "Two", "icon": "Two/Icon", "priceLabel": "Two/Label"}]]},
                "icons": {"List": [["One/Icon", "Two/Icon"]]},
                "amounts": {"List": [["One/Label", "Two/Label"]]},
                "goods": {"List": [["A", "A", "A"], ["B"], ["C", "C", "C", "C", "C"]]}},
            "children": {
                "One": {"include": "ui/kit/price_button"},
                "Two": {"include": "ui/kit/price_button", "position": [250, 0, 0]},
                "A": {}, "B": {}, "C": {}}})");
        cell = Instantiate(Resources::Load<ShopCell>("cell"), ui().screenAnchor->transform());
    }

    Ref<ShopCell> cell;
};

TEST_F(LayoutListsTest, TheFirstLayoutWithRoomIsChosen) {
    // One object goes to A although B would fit exactly, because A comes first. Four pass over A
    // and B and land in C. Six fit nowhere, so C takes five and the sixth is left without a
    // parent.
    for (const auto& [count, slot] : {std::pair{1, "A"}, {3, "A"}, {4, "C"}, {6, "C"}}) {
        std::vector<Ref<GameObject>> objects;
        for (int i = 0; i < count; ++i) objects.push_back(GameObject::Create("Thing"));
        cell->goods.Populate(objects);
        EXPECT_EQ(objects.front()->parentObject()->name(), slot) << count;
        EXPECT_EQ(objects.back()->parentObject() == nullptr, count > 5);
    }
}

TEST_F(LayoutListsTest, IconsAndAmountsHideSpareSlotsAndKeepTheirScale) {
    const std::vector<Ref<SpriteWidget>>& icons = cell->icons.List[0];
    // The scale is set before populating, so that a reset by Populate would show.
    icons[0]->transform()->SetLocalScale({0.5f, 0.5f, 1});
    const RewardItems rewards{std::make_shared<CurrencyRewardItem>(Token, 20)};
    cell->icons.Populate(rewards);
    cell->amounts.Populate(rewards, "x{0}");
    EXPECT_EQ(icons[0]->spriteName(), "token");
    EXPECT_EQ(icons[0]->transform()->localScale().x, 0.5f);
    EXPECT_FALSE(icons[1]->enabled());
    // The list must match exactly, so the spare second label may not show anything either.
    EXPECT_EQ(VisibleTexts(), std::vector<std::string>{"x20"});
}

TEST_F(LayoutListsTest, PriceButtonsShowAndReportOnlyTheLatestPrices) {
    std::vector<std::pair<GameCurrencyConstants, int>> paid;
    const auto pay = [&](GameCurrencyConstants currency, int price) {
        paid.emplace_back(currency, price);
    };
    cell->prices.Populate({{Gold, 500}, {Token, 20}}, pay);
    // Filling again with one price must hide the second button and replace the first one's
    // handler. Had the old handler stayed connected, the tap would also report 500 Gold.
    const auto filled = cell->prices.Populate({{Token, 7}}, pay);
    ASSERT_EQ(filled.size(), 1u);
    EXPECT_EQ(filled[0].icon->spriteName(), "token");
    EXPECT_EQ(VisibleTexts(), std::vector<std::string>{"7"});
    Tap("One");
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas.
    EXPECT_EQ(paid, (decltype(paid){{Token, 7}}));
}

TEST_F(LayoutListsTest, RewardModelsAreKeptWhileTheirKindStays) {
    for (const char* name : {"pouch01", "currencymysteryreward"}) {
        AddDocument(std::string("vexlo/prefabs/buildingblocks/mysteryboxrewards/") + name,
                    R"({"MysteryBoxItem": {}})");
    }
    const auto show = [&](const RewardItems& rewards) {
        std::vector<Ref<MysteryBoxItem>> shown;
        cell->goods.PopulateRewards(rewards, [&](const auto& items) { shown = items; });
        // The step lets discarded models go before the caller looks, so that their Refs read as
        // empty.
        Step();
        return shown;
    };
    const auto coins = std::make_shared<CurrencyRewardItem>(Gold, 5);
    const auto first = show({coins, coins, coins});
    // Slot 0 still holds coins and keeps its model. Slot 1 changes kind and slot 2 is no longer
    // needed, so both of their old models must be gone.
    const auto second = show({coins, std::make_shared<XPRewardItem>()});
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0], first.at(0));
    EXPECT_FALSE(first.at(1) || first.at(2));

    // Four rewards exceed A's three slots, so the filling moves to C and A must be left with no
    // children.
    EXPECT_EQ(show({coins, coins, coins, coins}).size(), 4u);
    EXPECT_EQ(cell->transform()->Find("A")->childCount(), 0);
}

}  // namespace

}  // namespace gorath
