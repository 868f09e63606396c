/*
 * Fills the tournament popup's standings with made-up participants and checks what the player then
 * sees and can do. A table of layouts drives a parameterised fixture: Show turns a layout's tiers
 * into participants and hands them to the popup, then ExpectLook compares the rows with the
 * expected looks. A second fixture covers refilling, dragging, the countdown, portraits and the
 * prizes. The tests open the popup before filling it and step the game before reading rows. Row 0
 * of the list is the head row, so participant i is found at row i + 1.
 */
#include <optional>
#include <string>
#include <vector>

#include "app/GameManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Texture.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/Widget.h"
#include "platform/social/SocialManager.h"
#include "screens/shop/rewards/MysteryBoxItemKinds.h"
#include "screens/tournament/TournamentCell.h"
#include "screens/tournament/TournamentCellTop.h"
#include "screens/tournament/TournamentPopupTest.h"
#include "screens/tournament/TournamentRewards.h"

namespace gorath {

namespace {

/// What a participant's row must show: the trophy's text (none when the trophy is hidden), which
/// banner piece, and its height above the template's.
struct RowLook {
    // `{}` in the table gives an optional without a value, which demands a hidden trophy; an empty
    // string would instead demand a shown trophy with no text.
    std::optional<std::string> trophy;
    std::string_view banner;
    // Added to the template's 66: 24 here expects a row 90 high.
    int extraHeight;
};

// One entry of tiers and one of rows stand for the same participant, so both lists need the same
// length; ExpectLook indexes tiers by row.
struct LayoutCase {
    std::string_view name;
    // Counted from 0, in the order of the standings; equal neighbours form a group.
    std::vector<int> tiers;
    /// Where the player stands among them; -1 for nowhere.
    int own;
    std::vector<RowLook> rows;
};

constexpr std::string_view none;

// A group's first row carries the trophy with the places it spans. Eight of tier 3 behind two
// others give "3-10", with Head, six Middle and Bottom. Extra height is 8 inside a group, 16 on
// its last row, 24 on its first and 32 on a group of one, but 24 when that one tops the list. The
// list's first row has no Head piece, as {4, 4} shows, and the groups of tiers 0 and 2 have no
// banner at all.
const std::vector<LayoutCase> layouts = {
    {"tier 3 from third to tenth",
     {0, 1, 3, 3, 3, 3, 3, 3, 3, 3, 4},
     6,
     {{"1st", none, 24},
      {"2nd", none, 32},
      {"3-10", "Head", 24},
      {{}, "Middle", 8},
      {{}, "Middle", 8},
      {{}, "Middle", 8},
      {{}, "Middle", 8},
      {{}, "Middle", 8},
      {{}, "Middle", 8},
      {{}, "Bottom", 16},
      {"#11", none, 32}}},
    {"groups of one",
     {0, 1, 2, 4},
     -1,
     {{"1st", none, 24}, {"2nd", none, 32}, {"3rd", none, 32}, {"#4", none, 32}}},
    {"tiers without banners",
     {0, 0, 0, 2, 2},
     0,
     {{"1-3", none, 24}, {{}, none, 8}, {{}, none, 16}, {"4-5", none, 24}, {{}, none, 16}}},
    {"the first row starts a group", {4, 4}, 1, {{"1-2", none, 24}, {{}, "Bottom", 16}}},
};

// WithParamInterface adds the parameter alone, because the base fixture already brings
// testing::Test; TestWithParam would bring in a second copy of it.
class TournamentStandingsTest : public TournamentPopupTest,
                                public testing::WithParamInterface<LayoutCase> {
protected:
    void Show(const LayoutCase& layout) {
        std::vector<std::shared_ptr<TournamenPlayer>> players;
        // The cast in the loop keeps the comparison signed: with own at -1 no index matches, and
        // nobody is marked as the player.
        for (std::size_t i = 0; i < layout.tiers.size(); ++i)
            players.push_back(Participant(layout.tiers[i], static_cast<int>(i) == layout.own));
        Standings(players);
        Step(2);
    }

    void ExpectLook(const LayoutCase& layout) {
        // The player's own row is centred; without one, the list starts at its head.
        const Ref<ScrollView> list = popup->standings()->list();
        if (layout.own < 0) {
            EXPECT_EQ(list->GetFirstVisibleContainerOnScreen()->dataIndex, 0);
        } else {
            // Index 0 is the head row, so an own of 6 is looked up as 7.
            ASSERT_TRUE(list->FindRow(layout.own + 1));
            EXPECT_TRUE(IsShown("Me"));
        }

        const int templateHeight = 66;
        for (std::size_t i = 0; i < layout.rows.size(); ++i) {
            SCOPED_TRACE("row " + std::to_string(i + 1));
            const RowLook& look = layout.rows[i];
            const Ref<GameObject> row = Row(static_cast<int>(i) + 1);
            ASSERT_TRUE(row);
            EXPECT_EQ(row->GetComponent<Widget>()->height(), templateHeight + look.extraHeight);
            // The player's own row stands out by its backdrop.
            const Ref<SpriteWidget> backdrop = row->transform()
                                                   ->FindDescendant("Info")
                                                   ->gameObject()
                                                   ->GetComponent<SpriteWidget>();
            ASSERT_TRUE(backdrop && backdrop->sprite);
            EXPECT_EQ(backdrop->spriteName(), static_cast<int>(i) == layout.own
                                                  ? TournamentCell::BACKGROUND_LOCAL_PLAYER
                                                  : TournamentCell::BACKGROUND_PLAYER);
            EXPECT_EQ(Shows(*row, "Trophy"), look.trophy.has_value());
            if (look.trophy) EXPECT_EQ(TextOf(*row, "Places"), *look.trophy);
            // An empty banner equals none of the three names, so the same comparison then demands
            // that all are hidden; otherwise exactly the named piece shows.
            for (const std::string_view piece : {"Head", "Middle", "Bottom"})
                EXPECT_EQ(Shows(*row, piece), piece == look.banner) << piece;
            if (!look.banner.empty()) {
                const auto sprite = row->transform()->FindDescendant(look.banner)->gameObject();
                const std::string name = sprite->GetComponent<SpriteWidget>()->spriteName();
                EXPECT_EQ(name, layout.tiers[i] == 3 ? TournamentCell::BANNER_1_SPRITE_NAME
                                                     : TournamentCell::BANNER_2_SPRITE_NAME);
            }
        }
    }
};

TEST_P(TournamentStandingsTest, GroupsTiersUnderTheirTrophiesAndBanners) {
    Open();
    Show(GetParam());
    ExpectLook(GetParam());
}

// Rows recycled from other standings, with other margins and banners, are laid out afresh.
TEST_P(TournamentStandingsTest, ARefilledListLaysItsRowsOutAfresh) {
    Open();
    // The same popup takes the three other layouts before the one under test, which is skipped
    // here so that its rows come from a different layout. Layout names must differ for this.
    for (const LayoutCase& other : layouts) {
        if (other.name != GetParam().name) Show(other);
    }
    Show(GetParam());
    ExpectLook(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Layouts, TournamentStandingsTest, testing::ValuesIn(layouts),
                         [](const auto& info) {
                             // GoogleTest accepts letters, digits and underscores in these names:
                             // "groups of one" becomes "groups_of_one". A layout's name may
                             // therefore hold nothing else but spaces.
                             std::string name(info.param.name);
                             std::ranges::replace(name, ' ', '_');
                             return name;
                         });

class TournamentListTest : public TournamentPopupTest {};

TEST_F(TournamentListTest, RefillsOnEachChangeAndLocksWhenEmpty) {
    Open();
    Standings({Participant(0), Participant(1, true), Participant(1)});
    Step(2);
    // A reference, so the later size checks read the refilled list and not a copy of the first
    // one. Sizes include the head row: three participants make 4 items.
    const auto& items = popup->standings()->items();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_FALSE(popup->standings()->lockedOverlay()->activeSelf());
    EXPECT_EQ(TextOf(*Row(2), "Places"), "2-3");

    // A shorter tournament replaces the rows, and the player's new name rebuilds them.
    Standings({Participant(2, true)});
    Step(2);
    ASSERT_EQ(items.size(), 2u);
    // Tier 2, yet first: the place comes from the position in the standings, not from the tier.
    EXPECT_EQ(TextOf(*Row(1), "Places"), "1st");
    profile().Model->Tournament.you->name = "Renamed";
    profile().FireOnNameChanged();
    Step(2);
    EXPECT_TRUE(IsShown("Renamed"));

    Standings({});
    Step(2);
    EXPECT_TRUE(popup->standings()->lockedOverlay()->activeSelf());
    EXPECT_TRUE(IsShown(Strings::Get("TOURNAMENT_LOCKED_TITLE")));
}

// The prizes button fills much of the head row: a drag that starts on it scrolls the list, and is
// no press of the button.
TEST_F(TournamentListTest, ADragFromThePrizesButtonScrollsTheList) {
    Open();
    std::vector<std::shared_ptr<TournamenPlayer>> players;
    for (int i = 0; i < 30; ++i) players.push_back(Participant(i % 5));
    Standings(players);
    Step(2);
    const Ref<ScrollView> list = popup->standings()->list();
    ASSERT_EQ(list->GetFirstVisibleContainerOnScreen()->dataIndex, 0);
    const Ref<GameObject> prizes = Row(0)->transform()->FindDescendant("Prizes")->gameObject();
    const Vector2 from = ScreenPointOf(*prizes).value();
    host.Drag(from, from + Vector2{0, 150}, 0.3);
    host.StepSeconds(1);
    // Beyond index 1, the head row and the first participant have both left the view.
    EXPECT_GT(list->GetFirstVisibleContainerOnScreen()->dataIndex, 1);
    EXPECT_FALSE(popup->rewards()->gameObject()->activeSelf());
}

TEST_F(TournamentListTest, CountsDownToTheEnd) {
    struct Case {
        TimeSpan left;
        std::string text;
    };
    // Exactly 24 hours switches to days and drops the seconds; one second less, 86399 seconds, is
    // still told in hours. A time below zero reads as zero.
    const Case cases[] = {
        {TimeSpan::FromHours(24), "1d 0h 0m"},
        {TimeSpan::FromSeconds(24 * 3600 - 1), "23h 59m 59s"},
        {TimeSpan::FromDays(6) + TimeSpan::FromMinutes(5), "6d 0h 5m"},
        {TimeSpan(), "0h 0m 0s"},
        {-TimeSpan::FromHours(3), "0h 0m 0s"},
    };
    for (const Case& c : cases) EXPECT_EQ(TournamentCellTop::TimeLeftText(c.left), c.text);

    // The head row follows the service's clock.
    Open();
    Standings({Participant(0, true)});
    profile().Model->Tournament.EndDate = DateTime::Now() - TimeSpan::FromMinutes(1);
    Step(2);
    EXPECT_TRUE(IsShown("0h 0m 0s"));
}

TEST_F(TournamentListTest, AFriendsPortraitArrivesOnItsOwnRowOnly) {
    Open();
    const auto friendOne = Participant(0);
    friendOne->FaceBookId = "friend-1";
    friendOne->playerType = TournamenPlayer::PlayerType::Friend;
    const auto stranger = Participant(0);
    stranger->FaceBookId = "stranger";
    Standings({friendOne, stranger, Participant(1, true)});
    Step(2);
    const Ref<TournamentCell> first = Row(1)->GetComponent<TournamentCell>();
    const Ref<TournamentCell> second = Row(2)->GetComponent<TournamentCell>();
    ASSERT_TRUE(first && second);
    const auto before = second->portrait()->mainTexture;

    const auto user = std::make_shared<FacebookFriendManager::User>("friend-1");
    user->picture = std::make_shared<Texture>(50, 50);
    // Raised by hand, as if the friend's picture had just arrived. The id "friend-1" matches the
    // first row's participant alone.
    GameManager::SocialManager().friendsUserChanged({user});
    EXPECT_EQ(first->portrait()->mainTexture, user->picture);
    EXPECT_EQ(second->portrait()->mainTexture, before);

    // A recycled row lets go of its participant, and late pictures no longer reach it.
    first->OnRecycle();
    const auto later = std::make_shared<Texture>(50, 50);
    user->picture = later;
    GameManager::SocialManager().friendsUserChanged({user});
    EXPECT_NE(first->portrait()->mainTexture, later);
}

TEST_F(TournamentListTest, PrizesOpenOnThePlayersTier) {
    Open();
    Standings({Participant(0), Participant(3, true)});
    Step(2);
    Tap("Prizes");
    Step(3);
    const auto& pages = popup->rewards()->items();
    std::vector<int> ranks;
    for (const auto& page : pages) ranks.push_back(page.rank.Tier + 1);
    // The pages run from tier 4 down to tier 0, with one added to each. The outer parentheses keep
    // the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(ranks, (std::vector<int>{5, 4, 3, 2, 1}));
    // The player's tier 3 is the second page.
    const auto centred = popup->rewards()->list()->FindRow(1);
    ASSERT_TRUE(centred);
    EXPECT_TRUE(IsShown("Rank 4"));
    EXPECT_TRUE(IsShown("200"));
    // Each page that the list made shows the 3D cup of its own tier, standing and bobbing.
    int pagesWithCups = 0;
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
        const auto row = popup->rewards()->list()->FindRow(i);
        // A page for which the list has made no row has no cup to check.
        if (!row) continue;
        const auto cell = row->tag.As<TournamentRewardsListCell>();
        ASSERT_TRUE(cell && cell->cup() && cell->cup()->_obj) << "page " << i;
        // The cup's name counts tiers from 0, while the label counts from 1: the page reading
        // "Rank 4" holds "Cup3".
        EXPECT_EQ(cell->cup()->_obj->name(), "Cup" + std::to_string(pages[i].rank.Tier));
        EXPECT_TRUE(cell->cup()->_obj->mAnimation->IsPlaying("idle")) << "page " << i;
        ++pagesWithCups;
    }
    // Without this the loop could skip all pages and still pass.
    EXPECT_GE(pagesWithCups, 1);

    Tap("Prizes/Ok");
    Step(2);
    EXPECT_FALSE(popup->rewards()->gameObject()->activeSelf());
}

}  // namespace

}  // namespace gorath
