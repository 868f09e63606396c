/*
 * Checks the small tournament list on the game over screen: which rows it builds, how a row draws
 * a participant, and how it refreshes. The fixture creates the real screen and takes the strip
 * from it. A test hands a tournament to UpdateScrollData and steps frames before it looks at the
 * rows, which it finds by data index. Index 0 is a blank spacer, so with places numbered from 1
 * the index of a row equals the place it shows.
 */
#include <memory>

#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/WidgetTools.h"
#include "foundation/lists/Container.h"
#include "screens/results/ResultsTest.h"
#include "screens/results/TournamentContainerSmall.h"
#include "ui/framework/labels/LabelStyles.h"
#include "ui/framework/labels/UILabelStylesData.h"
#include "ui/framework/list/ScrollView.h"

namespace gorath {
namespace {

using PlayerType = TournamenPlayer::PlayerType;

class TournamentStripTest : public ResultsTest {
protected:
    TournamentStripTest() {
        screen = ui().screenManager->CreateScreen(TypeOf<GameOverScreen>()).As<GameOverScreen>();
        strip = screen->_tournamentContainerSmall;
    }

    /// Six participants, the player fourth, the second without a small trophy.
    static Tournament Standings() {
        Tournament tournament;
        for (int place = 1; place <= 6; ++place) {
            auto player = std::make_shared<TournamenPlayer>();
            player->name = "P" + std::to_string(place);
            // Points fall from 19 for P1 to 14 for P6, so the list already stands in order of
            // rank; P4 has 16.
            player->BattlePoints = 20 - place;
            player->playerType = place == 4 ? PlayerType::ActivePlayer : PlayerType::Random;
            player->Rank.SmallIconName = place == 2 ? "" : "rewards/trophy_0_small";
            tournament.Players.push_back(player);
        }
        // The tournament's own entry is the same object as the fourth in the list, not a copy, so
        // a change made through one is seen through the other.
        tournament.you = tournament.Players[3];
        return tournament;
    }

    // Gives null when the list has no row for the index, so a test can also assert that a row is
    // absent.
    Ref<TournamentCellSmall> Row(int dataIndex) const {
        const auto row = strip->_listView->FindRow(dataIndex);
        return row ? row->tag.As<TournamentCellSmall>() : nullptr;
    }

    Ref<TournamentContainerSmall> strip;
};

TEST_F(TournamentStripTest, ThePodiumShowsTrophiesAndTheRestTheirPlace) {
    strip->UpdateScrollData(Standings());
    Step(2);
    const Ref<TournamentCellSmall> spacer = Row(0);
    ASSERT_TRUE(spacer);
    // The spacer is a cell like the others with its content switched off; its base widget keeps
    // the height that forms the top margin.
    EXPECT_FALSE(spacer->_container->activeSelf());
    EXPECT_EQ(spacer->BaseWidget()->height(), TournamentContainerSmall::TOP_MARGIN);

    struct Case {
        int place;
        bool trophy, number;
    };
    // Place 2 shows neither mark: its icon name is empty, which turns the trophy off, and the
    // number is kept for places below the podium. Place 4 shows a number because it lies past the
    // third.
    for (const Case& c : {Case{1, true, false},
                          {2, false, false},
                          {3, true, false},
                          {4, false, true},
                          {5, false, true}}) {
        const Ref<TournamentCellSmall> row = Row(c.place);
        ASSERT_TRUE(row) << c.place;
        EXPECT_EQ(row->_trophieIcon->enabled(), c.trophy) << c.place;
        EXPECT_EQ(row->_lblTrophie->enabled(), c.number) << c.place;
        // The text is filled in on podium rows too, where the label is disabled, so it is checked
        // for each place.
        EXPECT_EQ(row->_lblTrophie->text, std::to_string(c.place));
    }
    EXPECT_EQ(strip->GetVisiblePlayerCell(), Row(4));
    // The colours are those of the label styles: the own row's name in "Yellow" on a white-tinted
    // backdrop, the others' in "White" on the "BackgroundColor" tint.
    const auto tint = [&](const char* style) {
        return Row(4)->labelStylesData->GetColorAndEffectsStyle(style)->ColorTint();
    };
    // The lambda above goes through this pointer, so it has to be checked before the first colour
    // is looked up.
    ASSERT_TRUE(Row(4)->labelStylesData);
    EXPECT_EQ(Row(4)->_lblName->color, tint("Yellow"));
    EXPECT_EQ(Row(4)->_backgrounSprite->color, Color::white);
    EXPECT_EQ(Row(5)->_lblName->color, tint("White"));
    EXPECT_EQ(Row(5)->_backgrounSprite->color, tint("BackgroundColor"));
    // Were the two tints equal, the backdrop checks above could not tell the own row from the
    // others.
    EXPECT_NE(tint("BackgroundColor"), Color::white);
    EXPECT_FALSE(strip->_listEmptyLabel->gameObject()->activeSelf());
}

TEST_F(TournamentStripTest, ARefreshedRowShowsItsNewPointsInPlace) {
    strip->UpdateScrollData(Standings());
    Step(2);
    const Ref<TournamentCellSmall> row = strip->GetVisiblePlayerCell();
    ASSERT_TRUE(row);
    const float height = row->transform()->localPosition().y;
    // P4 now has more points than the 19 of P1, so a refresh that sorted the list again would move
    // the row. The position taken beforehand shows that it stays.
    row->item().tournamenPlayer->BattlePoints = 99;
    row->Refresh();
    Step();
    EXPECT_EQ(row->_bpLabel->text, "99");
    EXPECT_EQ(row->transform()->localPosition().y, height);
    EXPECT_EQ(row->_lblName->text, "P4");
}

TEST_F(TournamentStripTest, WithoutAPictureTheNameStaysBesideThePlainFace) {
    strip->UpdateScrollData(Standings());
    Step(2);
    for (int place = 1; place <= 5; ++place) {
        const Ref<TournamentCellSmall> row = Row(place);
        ASSERT_TRUE(row) << place;
        // The name is compared with the plain face, so the row has to be in the state without a
        // picture first.
        ASSERT_FALSE(row->_playerFBPicture->gameObject()->activeSelf()) << "no picture came";
        const Ref<GameObject> face = row->_container->transform()->Find("Face")->gameObject();
        const float faceRight = WidgetBounds(*row->transform(), *face->transform()).max().x;
        // Both bounds are taken relative to the row, so the name's left edge and the face's right
        // edge can be compared directly.
        const float nameLeft = WidgetBounds(*row->transform(), *row->_lblName->transform()).min().x;
        EXPECT_GE(nameLeft, faceRight) << place;
    }
}

TEST_F(TournamentStripTest, WithoutParticipantsOnlyTheSpacerAndTheNoteAreLeft) {
    // With no players the list still builds its spacer, so row 0 exists while row 1 is null, and
    // there is no own cell to return.
    strip->UpdateScrollData({});
    Step(2);
    EXPECT_TRUE(strip->_listEmptyLabel->gameObject()->activeSelf());
    EXPECT_TRUE(Row(0));
    EXPECT_FALSE(Row(1));
    EXPECT_FALSE(strip->GetVisiblePlayerCell());
}

}  // namespace
}  // namespace gorath
