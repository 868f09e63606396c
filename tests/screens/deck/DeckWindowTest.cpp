// The deck in a real window, worked with the mouse: its tabs, a row opened, a drag and the close.

#include <gtest/gtest.h>

#include <string>

#include "engine/host/WindowHost.h"
#include "engine/scene/Time.h"
#include "foundation/flow/CoroutineUtil.h"
#include "support/engine/VirtualDesktop.h"
#include "support/engine/WindowWalk.h"
#include "tests/screens/deck/DeckFixture.h"

namespace gorath {
namespace {

// The popup is worked by the coroutine Walk while the window runs. Walk notes what it saw in the
// members, and the test reads them once the window has closed.
class DeckWindowTest : public DeckFixture {
protected:
    // The pointer's move and the click go out as one command, in that order.
    void Click(GameObject& object) const { desktop.Do(PointerOnto(object) + " click 1"); }

    /// The tab's list, once the tab has been clicked.
    Task ClickTab(int index, const DeckListContainer& list) {
        Click(*popup->tab(index)->gameObject());
        co_await AwaitThat([&] { return list.gameObject()->activeInHierarchy(); });
        co_await Seconds(0.3f);
        // Counts a tab when its button is also the selected one, so three clicks that work give 3.
        if (popup->tabGroup().SelectedButton() == popup->tab(index)) ++tabsShown;
    }

    Task Walk() {
        // Closing is left to this callback: it counts the request and then calls close itself.
        popups().CreateUnitOrSpellSelectPopup({}, [this](const Action<>& close) {
            ++hides;
            close();
        });
        profile().FireOnGorathSelectionChanged();
        profile().FireOnAncientPropertiesChanged();
        co_await AwaitThat([this] {
            popup = FindComponent<UnitOrSpellSelectPopup>();
            return static_cast<bool>(popup);
        });
        co_await Seconds(0.8f);
        // Goes from the last tab to the first, because the steps after need the units showing.
        co_await ClickTab(2, *popup->ancients());
        co_await ClickTab(1, *popup->spells());
        co_await ClickTab(0, *popup->units());

        // The second icon of the first line of units opens its row.
        const DeckListContainer& units = *popup->units();
        const Ref<DeckListCell> row = Rows(units).at(0);
        Click(*row->cells().at(1)->expandButton->gameObject());
        // The row may have no container yet, so that is tested before its state.
        co_await AwaitThat([&] { return row->container() && row->container()->Expanded; });
        co_await Seconds(0.6f);
        rowOpened = true;

        // Dragged upward and let go while moving, the list shows later rows.
        const ScrollView& view = *units.listView();
        const float top = view.scrollPosition();
        desktop.Do(PointerOnto(*view.gameObject()) + " mousedown 1");
        // Six steps of 30 pixels, one a frame, move the pointer 180 upward. The bare dashes keep
        // -30 from being read as an option.
        for (int step = 0; step < 6; ++step) {
            co_await NextFrame();
            desktop.Do("mousemove_relative -- 0 -30");
        }
        desktop.Do("mouseup 1");
        co_await Seconds(1.5f);
        scrolled = view.scrollPosition() - top;

        Click(*GameObject::Find("Body/Frame/Close"));
        co_await AwaitThat([this] { return hides > 0; });
        // Ends window.Run, which lets the test go on to its checks.
        world.RequestQuit();
    }

    // Built with the fixture, so the desktop is there before the test opens a window on it.
    const VirtualDesktop desktop;
    Ref<UnitOrSpellSelectPopup> popup;
    int tabsShown = 0;
    bool rowOpened = false;
    float scrolled = 0;
};

TEST_F(DeckWindowTest, ItsTabsARowAndItsListAnswerTheMouse) {
    GiveTheHeroALongDeck();
    // The title is what the search below finds the window by, so the two must agree.
    WindowHost window(world, {.title = "Deck", .width = 1024, .height = 576});
    desktop.Do("search --sync --name Deck windowmove 0 0 windowfocus --sync");
    CoroutineUtil::StartCoroutine(Walk());
    // A limit for a wait in Walk that is never met: the window closes after 60 s, and whatever was
    // not reached keeps its starting value and fails below.
    CoroutineUtil::StartCoroutine(QuitAfterRealSeconds(world, 60));
    window.Run();

    EXPECT_EQ(tabsShown, 3);
    EXPECT_TRUE(rowOpened);
    EXPECT_GT(scrolled, 60) << "the drag moves the list";
    EXPECT_EQ(hides, 1) << "the close button closes it";
}

}  // namespace
}  // namespace gorath
