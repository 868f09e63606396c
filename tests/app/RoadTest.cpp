// What a new player does: from the launch through the lobby into matches, and back.

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "app/Launch.h"
#include "battle/hud/drag/UIOrbDragController.h"
#include "battle/match/results/GameResults.h"
#include "battle/match/results/PlayerResult.h"
#include "battle/match/session/GameSceneController.h"
#include "battle/match/session/InGameEvents.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/host/WindowHost.h"
#include "engine/render/Screen.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/ScreenElement.h"
#include "foundation/flow/CoroutineUtil.h"
#include "support/engine/VirtualDesktop.h"
#include "support/engine/WindowWalk.h"
#include "support/engine/WorldTest.h"
#include "support/game/LaunchedGameTest.h"

namespace gorath {
namespace {

using RoadTest = LaunchedGameTest;

std::vector<std::string> RootNames() {
    std::vector<std::string> names;
    for (const GameObject* root : GameObject::roots()) names.push_back(root->name());
    return names;
}

// Reports clips that are both playing and set to loop; a one-shot sound that is still fading out
// is not counted.
std::vector<std::string> LoopingSounds() {
    std::vector<std::string> names;
    for (const auto& source : FindComponents<AudioSource>()) {
        if (source->isPlaying() && source->loop) names.push_back(source->clip->name);
    }
    return names;
}

TEST_F(RoadTest, LeadsThroughAWonAndASurrenderedMatchBackToTheLobby) {
    std::shared_ptr<const PlayerResult> result;
    // Connected before the launch, so it hears the end of both matches. The shared pointer keeps a
    // result readable after its battle is gone, and the second match replaces the first one's
    // result.
    InGameEvents::OnGameOver().Connect([&](const GameResults& results) { result = results.local; });

    Play(R"(launch --start lobby --hero giant --difficulty 0
            tap PlayComputer
            wait-battle)");
    // Units are on the left of the hand, and spells on the right.
    for (const char* lane : {"Zone0", "Zone1", "Zone2"}) {
        Play(std::string("wait 9\ndrag Slot0/Card ") + lane);
    }
    // A spell is refused while it has nothing to act on, and what stands on the lanes by now
    // depends on the computer's play: offer both spells to every lane until one is cast.
    const auto spellsCast = [] { return local().playerResult->spellsCastedCount; };
    // At most 8 rounds of 2 slots and 3 lanes, 48 drags in all. The inner test of the count stops
    // the remaining drags of a round as soon as one spell has been cast.
    for (int round = 0; round < 8 && spellsCast() == 0; ++round) {
        for (const char* slot : {"Slot2", "Slot3"}) {
            for (const char* lane : {"Zone0", "Zone1", "Zone2"}) {
                if (spellsCast() == 0) Play(std::string("wait 3\ndrag ") + slot + "/Card " + lane);
            }
        }
    }
    Play(R"(drag ManaPotion/Centre/Card Zone1
            drag GorathPower/Centre/Card Zone1
            tap EmoteToggle
            wait 1
            tap Laugh
            wait 2
            win
            wait-text Victory!
            wait 1
            tap Continue
            wait-for PlayComputer
            wait 1)");
    EXPECT_GE(result->unitsSpawnedCount, 3);
    EXPECT_GE(result->spellsCastedCount, 1);
    EXPECT_EQ(result->manaChargeUsed, 1);
    EXPECT_EQ(result->gorathPowerUsed, 1);
    // Taken after the first match, not before it, so objects that are created once and kept do not
    // count. Only what a second match adds or removes makes the later comparison fail.
    const std::vector<std::string> rootsAfterOneMatch = RootNames();

    Play(R"(tap PlayComputer
            wait-battle
            wait 1
            tap Surrender
            wait 1
            tap-text "Surrender"
            wait-text Defeat
            wait 1
            tap Continue
            wait-for PlayComputer
            wait 2)");
    // By now the result is that of the surrendered match.
    EXPECT_EQ(result->gameStateType, PlayerResult::GameStateType::Surrender);
    EXPECT_THAT(RootNames(), testing::UnorderedElementsAreArray(rootsAfterOneMatch));
    EXPECT_THAT(LoopingSounds(), testing::IsEmpty()) << "no sound of the battle goes on";
}

// Plays at random from a seed and requires that the game never traps the player on a screen. The
// same seed gives the same draws, so a failing parameter can be run again by itself.
class RoadMonkeyTest : public LaunchedGameTest, public testing::WithParamInterface<int> {
protected:
    Vector2 Anywhere() {
        // The braces fix the order of evaluation, x before y, so a seed leads to the same point
        // whatever the compiler.
        return {chance.Range(0.0f, Screen::size().x), chance.Range(0.0f, Screen::size().y)};
    }

    /// Mostly a control that is showing, since blind taps would seldom leave a screen.
    Vector2 Somewhere() {
        // The names belong to different screens, so at a given moment many of them are not found.
        static constexpr std::array controls = {
            "PlayComputer", "PlayOnline",      "PlaySandbox", "OpenTutorials", "OpenLoadout",
            "Local/Hero",   "tutorial_button", "Back",        "Done",          "Leave",
            "Continue",     "Slot0/Card",      "Slot2/Card",  "GruntCard",     "Surrender",
            "DebugWin",     "Buttons",         "DialogButton"};
        // The upper bound has to be exclusive here, because an index equal to the size would lie
        // past the end of the array.
        GameObject* control = GameObject::Find(controls[chance.Range(0, int(controls.size()))]);
        // A control that is missing or has no point on the screen gives way to a random point. The
        // argument of value_or is evaluated in either case, so two numbers are drawn even when the
        // control is found.
        return (control ? ScreenPointOf(*control) : std::nullopt).value_or(Anywhere());
    }

    void Act() {
        // Of the ten values, 0 to 5 tap, 6 to 8 drag and 9 presses Escape. The point is drawn
        // before the choice is looked at, so a key press uses up its numbers too.
        const int kind = chance.Range(0, 10);
        const Vector2 point = Somewhere();
        if (kind < 6) return script.host.Tap(point);
        if (kind < 9) return script.host.Drag(point, Anywhere());
        script.host.PressKey(Key::Escape);
    }

    /// Once nobody holds them, the cards of a battle are back in their slots.
    static bool AreCardsHome() {
        // True when there are no cards at all, so the check passes at once outside a battle.
        return std::ranges::all_of(FindComponents<UIOrbDragController>(), [](const auto& card) {
            return card->transform()->localPosition() == Vector3::zero && !card->isDragStarted();
        });
    }

    RandomGenerator chance{std::uint64_t(GetParam())};
};

TEST_P(RoadMonkeyTest, AlwaysFindsItsWayToAnotherMatch) {
    int matches = 0;
    InGameEvents::OnGameStarted().Connect([&] { ++matches; });
    Play("launch --start lobby --relay 127.0.0.1:9");
    // Four started matches prove that the way back to a new one was found each time; 5000 turns is
    // the bound for a seed that gets stuck.
    for (int turn = 0; turn < 5000 && matches < 4; ++turn) {
        Act();
        // Every tenth turn, at 9, 19, 29 and so on, input pauses for up to a second, and within it
        // each card must have come to rest in its slot.
        if (turn % 10 == 9)
            ASSERT_TRUE(script.StepUntil(AreCardsHome, 1)) << "a card is stuck, turn " << turn;
    }
    EXPECT_EQ(matches, 4) << "stuck in " << Scenes::activeName();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RoadMonkeyTest, testing::Range(1, 9));

// Walks the same road in a real window, with mouse input sent through the desktop, so these waits
// take real time.
class WindowRoadTest : public WorldTest {
protected:
    static std::string MoveTo(const std::string& name) {
        // Returns the pointer movement as text for the desktop command, to which callers append
        // clicks or button presses. The object must exist already, which is why an Await comes
        // before the first use on a screen.
        return PointerOnto(*GameObject::Find(name));
    }

    /// Waits for the object, and for it to come to rest.
    static Task Await(std::string name) { return AwaitObject(std::move(name)); }

    Task PlayWithTheMouse() {
        co_await Await("PlayComputer");
        desktop.Do(MoveTo("PlayComputer") + " click 1");
        // The session object appears before the session has begun, so its state is polled once a
        // frame.
        co_await Await("Session");
        while (!GameSceneController::instance()->isInSession) co_await NextFrame();
        co_await Seconds(5);
        // The button goes down on the card and comes up over Zone1. The detour by Zone2 makes the
        // card follow the pointer across lanes before it is dropped.
        desktop.Do(MoveTo("Slot0/Card") + " mousedown 1 " + MoveTo("Zone2") + " " +
                   MoveTo("Zone1") + " mouseup 1");
        co_await Seconds(2);
        desktop.Do(MoveTo("DebugWin") + " click 1");
        co_await Await("Continue");
        desktop.Do(MoveTo("Continue") + " click 1");
        co_await Await("PlayComputer");
        // Set before quitting, because Run returns on a quit of either kind and this flag tells a
        // finished walk from one that ran out of time.
        isBackInTheLobby = true;
        world.RequestQuit();
    }

    const VirtualDesktop desktop;
    bool isBackInTheLobby = false;
};

TEST_F(WindowRoadTest, IsWalkedWithTheMouse) {
    WindowHost host(world, {.title = "Tested", .width = 568, .height = 320});
    // Finds the window by the title given above, and waits for it to appear and take the focus
    // before input is sent.
    desktop.Do("search --sync --name Tested windowmove 0 0 windowfocus --sync");
    int unitsSent = 0;
    InGameEvents::OnGameOver().Connect(
        [&](const GameResults& results) { unitsSent = results.local->unitsSpawnedCount; });

    Launch({.environment = Globals::ServerState::LOCAL,
            .start = DevStartUpData::DevStartUpMode::Lobby,
            .hero = "giant"});
    CoroutineUtil::StartCoroutine(PlayWithTheMouse());
    // Ends the host loop after five minutes if the walk hangs. The flag is then still false, and
    // the test fails instead of blocking.
    CoroutineUtil::StartCoroutine(QuitAfterRealSeconds(world, 300));
    host.Run();

    EXPECT_TRUE(isBackInTheLobby);
    EXPECT_GE(unitsSent, 1);
}

}  // namespace
}  // namespace gorath
