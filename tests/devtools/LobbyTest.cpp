/*
 * Plays the developers' lobby from the outside, launching the game and working its buttons with
 * short scripts, then checks what reached the players or the scene. A script is a list of
 * commands, one to a line, run in order by Play; the waits in it matter, because panels and
 * matches take time to appear. Several tests go on into a match and back, to show that the lobby
 * still works afterwards.
 */
#include <gmock/gmock.h>

#include "battle/match/session/GameSceneController.h"
#include "battle/simulation/players/PlayerStats.h"
#include "battle/simulation/units/UnitController.h"
#include "devtools/battle/UIDevOrbController.h"
#include "devtools/lobby/DevButtonController.h"
#include "devtools/lobby/DevLobbySceneController.h"
#include "devtools/lobby/DevSkillLevelPanelController.h"
#include "engine/canvas/LayoutRect.h"
#include "engine/canvas/Text.h"
#include "foundation/config/Globals.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/heroes/GorathData.h"
#include "gamedata/units/UnitData.h"
#include "support/game/LaunchedGameTest.h"

namespace gorath {
namespace {

class LobbyTest : public LaunchedGameTest {
protected:
    void Tap(const std::string& place, int times = 1) {
        for (int i = 0; i < times; ++i) Play("tap " + place);
    }
    // Looks the controller up on every call, since a reference kept from before a match need not
    // be the one in use after it.
    static DevLobbySceneController& lobby() { return *FindComponent<DevLobbySceneController>(); }
};

TEST_F(LobbyTest, TheChoicesReachBothPlayersAndTheHeroesAreRemembered) {
    Play("launch --start lobby --enemy-hero robot --difficulty 0.9");
    Tap("Local/Hero", 2);
    Tap("Local/Skin", 5);
    // From 0.9 the steps of 0.05 give 0.95 and 1, the third tap is stopped at 1, and Easier brings
    // it to 0.95. Without the upper limit the result would be 1.
    Tap("Harder", 3);
    Tap("Easier");
    Play(R"(tap OpenLoadout
            wait 0.5
            tap Ancients/ancient_button
            tap skill_row/Second
            tap ManaCharges
            tap ManaCharges
            key Escape
            tap PlayComputer
            tap PlaySandbox  # too late
            wait-battle)");

    // PlaySandbox was tapped after PlayComputer, so a false value here shows that the first choice
    // stands.
    EXPECT_FALSE(Globals::devMode());
    EXPECT_EQ(local().settings.gorathID, 1);
    EXPECT_EQ(local().settings.gorathSkinID, 1);
    EXPECT_EQ(remote().settings.gorathID, 4);
    EXPECT_TRUE(remote().isAI());
    // The loadout is set once but has to reach both sides. Choosing the second button in one skill
    // row gives index 1 there, while the untouched rows stay at -1.
    for (const PlayerController* player : {&local(), &remote()}) {
        EXPECT_FLOAT_EQ(player->settings.matchingAIDifficulty, 0.95f);
        EXPECT_EQ(player->settings.numManaBundles, 1);
        EXPECT_EQ(player->settings.ancientUnit,
                  InterfaceStaticData::GetAncientUnits(false).at(0)->orbID());
        EXPECT_THAT(player->settings.skillPoints,
                    testing::ElementsAre(1, -1, -1, -1, -1, -1, -1, -1));
    }

    // Finishes the match and returns to the lobby, where the index must still be the one chosen
    // before it.
    Play("win\nwait-text Victory!\nkey Escape\nwait-for PlayComputer\nwait 0.1");
    EXPECT_EQ(lobby().local.gorathIndex, 1);
}

TEST_F(LobbyTest, ASkillRowThatIsPutAwayNoLongerAnswersItsButtons) {
    Play("launch --start lobby\ntap OpenLoadout\nwait 0.5");
    const std::vector<Ref<DevSkillLevelPanelController>> rows =
        FindComponents<DevSkillLevelPanelController>(true);
    ASSERT_FALSE(rows.empty());
    DevSkillLevelPanelController& row = *rows.front();
    const auto buttons = row.GetComponentsInChildren<DevButtonController>(true);
    // Two buttons are needed: the first proves that the row answers while shown, and the second
    // would change the index if it still answered once hidden.
    ASSERT_GE(buttons.size(), 2u);
    ASSERT_TRUE(row.gameObject()->activeInHierarchy());
    buttons[0]->OnClick(*buttons[0]);
    ASSERT_EQ(row.selectedIndex, 0);
    row.gameObject()->SetActive(false);
    // Calls the handler directly, because a hidden button cannot be tapped on screen. The index
    // must stay at 0.
    buttons[1]->OnClick(*buttons[1]);
    EXPECT_EQ(row.selectedIndex, 0);
}

TEST_F(LobbyTest, ASkinThatTheNextHeroLacksFallsBack) {
    // The skin is moved on from the first before the hero changes, so an index of 0 can only come
    // from the fallback.
    Play("launch --start lobby --hero robot\ntap Local/Skin\ntap Local/Hero");
    EXPECT_EQ(lobby().local.skinIndex, 0);
}

TEST_F(LobbyTest, TheLabelsReadTheChoicesAsTheyStand) {
    Play("launch --start lobby --hero robot\nwait 0.1");
    const DevLobbySceneController& scene = lobby();
    EXPECT_EQ(scene.local.gorathButton->textButton->text,
              "Player Gorath:\n" + scene.local.hero().referenceName);
    EXPECT_EQ(scene.remote.gorathButton->textButton->text,
              "Opponent Gorath:\n" + scene.remote.hero().referenceName);
    EXPECT_EQ(scene.local.skinButton->textButton->text,
              "skin:\n" + scene.local.hero().skins.at(0)->localizedName());
}

TEST_F(LobbyTest, AnOnlineSearchCanBeCancelled) {
    // The waits leave the search time to begin and then to wind down. Starting an offline match at
    // the end shows that the cancelled search does not stand in the way of another start.
    Play(R"(launch --start lobby --relay 127.0.0.1:9
            tap PlayOnline
            wait-text "Looking for an opponent"
            wait 0.5
            tap Leave
            wait-gone Searching
            wait 0.5
            tap PlayComputer
            wait-battle)");
}

TEST_F(LobbyTest, ALostTutorialMatchLeadsBackToTheLobby) {
    Play(
        "launch --start lobby\ntap OpenTutorials\nwait 0.5\ntap "
        "Matches/tutorial_button\nwait-battle");
    // Ends the match from code, without the surrender dialog, so the test covers only the way back
    // from a tutorial to the lobby.
    GameSceneController::instance()->Quit(true, nullptr);
    Play("wait-for PlayComputer");
}

TEST_F(LobbyTest, TheTutorialSceneStartsAMatchThatCanBePlayed) {
    Play(R"(launch --start lobby
            tap OpenTutorials
            wait 0.5
            tap FullCharges
            wait 0.5
            tap Matches/tutorial_match_button
            wait-battle
            wait 3)");
    // Three seconds in, the match must be neither over nor lost, which a tutorial set up without
    // proper health would fail at once.
    EXPECT_FALSE(GameSceneController::instance()->isGameEnded);
    EXPECT_GT(local().stats->GetStatValue(PlayerStatType::Health), 0);
}

TEST_F(LobbyTest, TheSandboxOffersTheHerosOrbsAndPlaysThemForEitherSide) {
    Play("launch --start lobby --hero giant\ntap PlaySandbox\nwait-battle\nwait 1");
    EXPECT_TRUE(GameObject::Find("LightningCard") && GameObject::Find("HydraCard"));
    // Cards of other heroes must be absent; finding the hero's own would not show that the list is
    // filtered.
    EXPECT_FALSE(GameObject::Find("SkeletonCard") || GameObject::Find("HexCard"));
    for (const auto& card : FindComponents<UIDevOrbController>()) {
        const Text& name = *card->GetComponentInChildren<Text>();
        // Compares the measured width of the text with the room its box gives it, so a long name
        // on any card is caught by name.
        EXPECT_LE(name.layout().extent.x, name.GetComponent<LayoutRect>()->rect().width)
            << name.text << " is cut off";
    }

    // The drop point decides the owner: 300,300 gives a local unit and the two at 900 give remote
    // ones. The drop at 300,20 places nothing, so four drags leave three units.
    Play(
        "drag GruntCard 300,300\ndrag GruntCard 900,400\ndrag GruntCard 900,300\ndrag GruntCard "
        "300,20\nwait 2");
    std::vector<int> owners;
    for (const auto& unit : FindComponents<UnitController>()) owners.push_back(unit->playerID());
    std::erase(owners, -1);  // The pool's spares.
    EXPECT_THAT(owners, testing::UnorderedElementsAre(local().playerID(), remote().playerID(),
                                                      remote().playerID()));

    Play(
        "tap Surrender\nwait 1\ntap-text \"Surrender\"\nwait-text Defeat\nkey Escape\nwait-for "
        "PlayComputer\nwait 0.1");
    // The sandbox must not leave its mode switched on for matches started later from the lobby.
    EXPECT_FALSE(Globals::devMode());
}

TEST_F(LobbyTest, AWatchedMatchPlaysItselfToAVerdict) {
    Play(
        "launch --start instant --opponent watch --hero genie --enemy-hero ent --difficulty "
        "1\nwait-battle");
    EXPECT_EQ(local().settings.gorathID, 3);
    // Both sides play by themselves, so the length of the match is not known in advance and the
    // wait is given a generous limit of 900.
    Play("wait-for Continue 900\nwait 0.5\ntap Continue\nwait-for PlayComputer");
}

}  // namespace
}  // namespace gorath
