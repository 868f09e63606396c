// Each tutorial match with stories, played as its words ask, on each shape of screen: every story
// comes and goes in its order, and what it shows stays on the screen and off what it points at.
// With GORATH_PICTURES set to a folder, each story is pictured there as it shows.

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/ScreenElement.h"
#include "gamedata/InterfaceStaticData.h"
#include "support/game/LaunchedGameTest.h"
#include "tests/tutorial/FocusGeometry.h"
#include "tutorial/CoreGameTutorialController.h"
#include "tutorial/UITutorialFocusElementController.h"
#include "tutorial/records/TutorialMatchData.h"

namespace gorath {
namespace {

using Trigger = TutorialTriggerType;

/// A tutorial match, and the window's size.
using Walk = std::tuple<int, const char*>;

std::string Name(const testing::TestParamInfo<Walk>& info) {
    std::string size = std::get<1>(info.param);
    std::ranges::replace(size, 'x', '_');
    return "Match" + std::to_string(std::get<0>(info.param)) + "At" + size;
}

/// A tutorial match started from the developers' lobby, played as its stories ask.
class StoryPlayer : public LaunchedGameTest {
protected:
    /// Opens the lobby, where the design data is to be had.
    void Launch(const std::string& size) {
        Play("launch --start lobby --size " + size + "\nwait-for OpenTutorials 20");
    }

    static const TutorialMatchData& Match(int id) {
        return *InterfaceStaticData::tutorialMatches().at(id);
    }

    void StartMatch(const TutorialMatchData& match) {
        Play(R"(
            tap OpenTutorials
            wait 0.5
            tap-text ")" +
             match.referenceName + R"("
            wait-battle)");
    }

    static CoreGameTutorialController& tutorial() {
        return *CoreGameTutorialController::instance();
    }

    /// The first story that has shown and not yet gone, else -1.
    static int OpenStory() {
        const std::vector<TutorialStory>& stories = tutorial().stories;
        for (int i = 0; i < std::ssize(stories); ++i)
            if (stories[i].isOpen() && !stories[i].data->isOngoing) return i;
        return -1;
    }

    static bool AllComplete() {
        return std::ranges::all_of(tutorial().stories,
                                   [](const TutorialStory& story) { return story.isComplete; });
    }

    static bool IsReady(const std::string& path) {
        const Ref<GameObject> object = GameObject::Find(path);
        return object && object->activeInHierarchy() && ScreenPointOf(*object);
    }

    /// A lane that takes orbs now, the middle one first.
    static int AllowedLane() {
        for (const int lane : {1, 0, 2})
            if (tutorial().IsLaneAllowed(lane)) return lane;
        return 1;
    }

    /// Drags the first of these cards that is there onto an allowed lane.
    void DragOnto(const std::vector<std::string>& cards) {
        for (const std::string& card : cards) {
            if (!IsReady(card)) continue;
            Play("drag " + card + " Zone" + std::to_string(AllowedLane()) + " 0.5");
            return;
        }
    }

    /// Does what the story asks of the player.
    void Answer(const TutorialStory& story) {
        switch (story.data->disappear.trigger) {
            case Trigger::OnClick:
                return Play("tap " + std::to_string(Screen::width() / 2) + "," +
                            std::to_string(Screen::height() * 2 / 5));
            case Trigger::OnSpawnUnit: return DragOnto({"Slot0/Card", "Slot1/Card"});
            case Trigger::OnCastSpell: return DragOnto({"Slot2/Card", "Slot3/Card"});
            case Trigger::OnGorathPowerActivated: return DragOnto({"GorathPower/Centre/Card"});
            case Trigger::OnManaBundleActivated: return DragOnto({"ManaPotion/Centre/Card"});
            default: return;
        }
    }

    /// Plays until every story is complete or `stop` holds. `onShown` is told of each story
    /// that shows, once it has come to rest. Answers the order in which they showed.
    std::vector<int> PlayStories(const std::function<bool()>& stop,
                                 const std::function<void(int)>& onShown) {
        std::vector<int> order;
        double lastMove = Time::realtimeSinceStartup();
        const double deadline = Time::realtimeSinceStartup() + 300;
        while (!AllComplete() && !stop() && Time::realtimeSinceStartup() < deadline) {
            const int open = OpenStory();
            if (open >= 0 && (order.empty() || order.back() != open)) {
                order.push_back(open);
                Play("wait 0.8");
                onShown(open);
                if (stop()) break;
                Answer(tutorial().stories[open]);
            } else if (open >= 0) {
                Play("wait 0.5");
                Answer(tutorial().stories[open]);
            } else if (tutorial().isInteractable() &&
                       Time::realtimeSinceStartup() - lastMove > 2.5) {
                // Between the stories the player keeps the lanes busy, which brings their cues.
                DragOnto({"Slot0/Card", "Slot1/Card"});
                lastMove = Time::realtimeSinceStartup();
            } else {
                Play("wait 0.2");
            }
        }
        return order;
    }
};

class TutorialStoryWalkTest : public StoryPlayer, public testing::WithParamInterface<Walk> {
protected:
    /// Whether "Tap to continue" and the arrow are both shown and meet.
    static bool ArrowCoversTheTap(const Ref<Text>& tap, const Ref<Image>& arrow) {
        if (!tap || !arrow || !tap->gameObject()->activeInHierarchy() ||
            !arrow->gameObject()->activeInHierarchy())
            return false;
        return focus::Overlap(focus::Printed(*tap), focus::Area(*arrow->layoutRect()));
    }

    /// What the story shows stays on the screen, and its words stay off the spot they speak of
    /// and from under its arrow.
    void CheckTheFocus(int index) {
        SCOPED_TRACE(tutorial().stories[index].data->referenceName);
        const Rect screen = focus::layer().GetComponent<LayoutRect>()->rect();
        for (const UIFocusOverlayController* overlay : focus::Shown()) {
            const Rect spot = focus::Area(*overlay->background->GetComponent<LayoutRect>());
            if (!overlay->textBoxTransform->gameObject()->activeInHierarchy()) continue;
            const Rect box = focus::Area(*overlay->textBoxTransform);
            EXPECT_TRUE(focus::Inside(box, screen));
            if (overlay != focus::layer().fullOverlay.get())
                EXPECT_FALSE(focus::Overlap(box, spot));
            EXPECT_FALSE(ArrowCoversTheTap(overlay->textTap, overlay->imageArrow));
            if (overlay == focus::layer().fullOverlay.get()) continue;
            // The names, and the caption that tells that the opponent is the computer.
            for (const char* path : {"LocalName/Name", "RemoteName/Name", "Villages/Computer"}) {
                const Ref<GameObject> name = GameObject::Find(path);
                if (!name || !name->activeInHierarchy() || !name->GetComponent<Text>()->enabled())
                    continue;
                const Rect printed = focus::Printed(*name->GetComponent<Text>());
                EXPECT_FALSE(focus::Overlap(printed, spot) && !focus::Inside(printed, spot))
                    << "the spot's frame runs through " << path;
            }
            // The slots' names, which a frame may hold or leave out, but not cut.
            for (int slot = 0; slot < 4; ++slot) {
                const std::string path =
                    "Slot" + std::to_string(slot) + "/BannerHolder/Banner/Name";
                const Ref<GameObject> name = GameObject::Find(path);
                if (!name || !name->activeInHierarchy()) continue;
                const Rect printed = focus::Printed(*name->GetComponent<Text>());
                EXPECT_FALSE(focus::Overlap(printed, spot) && !focus::Inside(printed, spot))
                    << "the spot's frame runs through " << path;
            }
            // Nor the villages' rings at their resting size: a hit swells them for a moment,
            // and a story that stops the battle then holds them swollen.
            for (const char* path : {"LocalVillage/Ring", "RemoteVillage/Ring"}) {
                const Ref<GameObject> ring = GameObject::Find(path);
                if (!ring || !ring->activeInHierarchy()) continue;
                const Rect area = focus::Area(*ring->GetComponent<LayoutRect>());
                if (area.width > ring->GetComponent<LayoutRect>()->rect().width * 1.01f) continue;
                EXPECT_FALSE(focus::Overlap(area, spot) && !focus::Inside(area, spot))
                    << "the spot's frame runs through " << path;
            }
        }
        if (const Ref<UITutorialFocusElementController> lifted =
                focus::layer().currentFocusElement) {
            const Ref<LayoutRect> box = lifted->textBoxGameObject->GetComponent<LayoutRect>();
            if (box && box->gameObject()->activeInHierarchy()) {
                EXPECT_TRUE(focus::Inside(focus::Area(*box), screen));
                EXPECT_FALSE(ArrowCoversTheTap(lifted->textTap, lifted->imageArrow));
            }
        }
        if (const char* folder = std::getenv("GORATH_PICTURES")) {
            const auto [match, size] = GetParam();
            Play(std::string("screenshot ") + folder + "/" + std::to_string(match) + "-" +
                 std::to_string(index) + "-" + size + ".png");
        }
    }
};

TEST_P(TutorialStoryWalkTest, EveryStoryShowsInTurnAndKeepsItsWordsOffItsFocus) {
    const auto [id, size] = GetParam();
    Launch(size);
    const TutorialMatchData& match = Match(id);
    if (match.stories.empty()) GTEST_SKIP() << "a match without stories";
    StartMatch(match);
    ASSERT_EQ(tutorial().stories.size(), match.stories.size());

    const std::vector<int> order =
        PlayStories([] { return false; }, [this](int story) { CheckTheFocus(story); });
    for (int i = 0; i < std::ssize(tutorial().stories); ++i)
        EXPECT_TRUE(tutorial().stories[i].isComplete) << match.stories[i].referenceName;
    std::vector<int> expected;
    for (int i = 0; i < std::ssize(match.stories); ++i) expected.push_back(i);
    EXPECT_EQ(order, expected) << "each story shows once, in its order";
    EXPECT_EQ(Time::timeScale(), 1);
}

INSTANTIATE_TEST_SUITE_P(Matches, TutorialStoryWalkTest,
                         testing::Combine(testing::Range(0, 12),
                                          testing::Values("1280x720", "1024x768", "1560x720")),
                         Name);

enum class End { Surrender, EarlyWin };

using Ending = std::tuple<int, End>;

/// The story under which the match is ended: the first that slows the battle for a win, the
/// first that pauses it for a surrender; -1 when there is none.
int PendingStory(const TutorialMatchData& match, End end) {
    const auto& stories = match.stories;
    for (const bool slowedOnly : {end == End::EarlyWin, false}) {
        for (int i = 0; i < std::ssize(stories); ++i) {
            const float scale = stories[i].timeScale;
            if (slowedOnly ? scale > 0 && scale < 1 : scale == 0) return i;
        }
    }
    return -1;
}

class TutorialEndTest : public StoryPlayer, public testing::WithParamInterface<Ending> {};

// A match given up or won while a story holds the battle slowed or paused still reaches its
// results, and the menus after it run at normal speed.
TEST_P(TutorialEndTest, TheResultsAndTheMenusRunAtNormalSpeed) {
    const auto [id, end] = GetParam();
    Launch("1280x720");
    const TutorialMatchData& match = Match(id);
    const int pending = PendingStory(match, end);
    if (pending < 0) GTEST_SKIP() << "no story slows this match";
    if (end == End::Surrender && !match.rules.surrenderAllowed)
        GTEST_SKIP() << "this match cannot be given up";
    StartMatch(match);
    PlayStories([&] { return tutorial().stories[pending].isOpen(); }, [](int) {});
    ASSERT_TRUE(tutorial().stories[pending].isOpen());
    ASSERT_EQ(Time::timeScale(), match.stories[pending].timeScale);

    if (end == End::Surrender) {
        Play(R"(
            tap Surrender
            wait 1
            tap-text "Surrender")");
    } else {
        Play("win");
    }
    Play("wait-for Continue 60");
    EXPECT_EQ(Time::timeScale(), 1);
    Play(R"(
        wait 1
        tap Continue
        wait-for OpenTutorials 60
        wait 2)");
    EXPECT_EQ(Time::timeScale(), 1);
}

std::string EndingName(const testing::TestParamInfo<Ending>& info) {
    return "Match" + std::to_string(std::get<0>(info.param)) +
           (std::get<1>(info.param) == End::Surrender ? "Surrendered" : "WonEarly");
}

INSTANTIATE_TEST_SUITE_P(Matches, TutorialEndTest,
                         testing::Combine(testing::Range(0, 12),
                                          testing::Values(End::Surrender, End::EarlyWin)),
                         EndingName);

}  // namespace
}  // namespace gorath
