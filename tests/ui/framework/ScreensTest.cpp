/*
 * Checks how screens replace each other, who gets the back key, how global modules are shared and
 * how templates are found. Small screen classes with counters stand in for real ones, and the
 * fixture gives each a JSON document to be built from. SlowScreen keeps the callback of its Show,
 * so a test can look at the time between pushing a screen and its taking over. A separate
 * parameterised test ties the log console to the server state.
 */
#include <stdexcept>

#include "backend/diagnostics/Console2.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/PointerListener.h"
#include "foundation/config/Globals.h"
#include "support/game/MenuTest.h"
#include "ui/framework/assets/Resource.h"
#include "ui/framework/popups/OkPopup.h"
#include "ui/framework/popups/Popup.h"
#include "ui/framework/splashes/FancySpinningBackground.h"

namespace gorath {

namespace {

/// Shows at once, and keeps the back key.
struct HomeScreen : UIScreen {
    // Counts how often the screen is set up, to show that it is kept and not built again.
    void Init() override { ++inits; }
    void OnBackPressed(bool) override {
        ++backPresses;
        // Passing false whatever came in keeps the screen up, so a second press reaches it too.
        UIScreen::OnBackPressed(false);
    }

    int inits = 0;
    int backPresses = 0;
};

/// Has shown only when the test says so.
struct SlowScreen : UIScreen {
    void Show(Action<> callback) override {
        // The base class gets an empty callback, so the screen manager hears nothing until the
        // test calls `finishShowing`.
        UIScreen::Show({});
        finishShowing = callback;
    }

    // Empty until Show has run. A test may copy it and call it after the screen is gone.
    Action<> finishShowing;
};

/// Slow to show, with a button that lies just where the menu screen's does.
struct SlowMenuScreen : SlowScreen {
    void Init() override {
        // The result of Find is used unchecked, so the screen's document must have a child named
        // Go.
        PointerListener::Of(*transform()->Find("Go")->gameObject())->SetClick([this] { ++stays; });
    }

    int stays = 0;
};

/// Its button pushes the slow menu screen.
struct MenuScreen : UIScreen {
    void Init() override {
        PointerListener::Of(*transform()->Find("Go")->gameObject())->SetClick([this] {
            ++goes;
            // Runs on every click, so a second tap pushes a screen that is still preparing.
            UIController::instance()->screenManager->PushScreen<SlowMenuScreen>();
        });
    }

    int goes = 0;
};

GORATH_REGISTER(HomeScreen);
GORATH_REGISTER(SlowScreen);
GORATH_REGISTER(SlowMenuScreen);
GORATH_REGISTER(MenuScreen);

class ScreensTest : public MenuTest {
protected:
    ScreensTest() {
        // The path ends in the class name in lower case, and the first key is the name as
        // registered above. A further screen class needs both.
        AddDocument("vexlo/prefabs/screens/homescreen", R"({"HomeScreen": {}, "children": {
            "Word": {"include": "ui/kit/title", "with": {"text": "Home"}}}})");
        AddDocument("vexlo/prefabs/screens/slowscreen", R"({"SlowScreen": {}, "children": {
            "Word": {"include": "ui/kit/title", "with": {"text": "Slow"}}}})");
        // Go has the same template and no position of its own in this document and the next, so
        // both buttons cover the same point. AScreenThatPreparesIsNeitherSeenNorTouched relies on
        // that.
        AddDocument("vexlo/prefabs/screens/slowmenuscreen", R"({"SlowMenuScreen": {}, "children": {
            "Go": {"include": "ui/kit/button", "with": {"text": "Stay"}}}})");
        AddDocument("vexlo/prefabs/screens/menuscreen", R"({"MenuScreen": {}, "children": {
            "Go": {"include": "ui/kit/button", "with": {"text": "Go"}}}})");
    }

    template <class T>
    Ref<T> Push(Action<T*> callback = {}) {
        ui().screenManager->PushScreen<T>(callback);
        // CreateScreen hands back the screen that was just pushed, not a second one.
        return ui().screenManager->CreateScreen(TypeOf<T>()).template As<T>();
    }
};

TEST_F(ScreensTest, TheOldScreenStaysInViewUntilTheNewOneHasShown) {
    const Ref<HomeScreen> home = Push<HomeScreen>();
    SlowScreen* reported = nullptr;
    const Ref<SlowScreen> slow = Push<SlowScreen>([&](SlowScreen* screen) { reported = screen; });
    Step();
    // Slow has been pushed and a frame has passed, yet Home stays in view and the push callback
    // has not run.
    EXPECT_EQ(VisibleTexts(), std::vector<std::string>{"Home"});
    EXPECT_FALSE(reported);

    // The swap and the report both happen within this call, with no Step.
    slow->finishShowing();
    EXPECT_EQ(VisibleTexts(), std::vector<std::string>{"Slow"});
    EXPECT_EQ(reported, slow.get());

    // Goes back to Home, then pushes it while it is already on top. Both give the first instance,
    // with one Init.
    Push<HomeScreen>();
    EXPECT_EQ(Push<HomeScreen>(), home);
    EXPECT_EQ(VisibleTexts(), std::vector<std::string>{"Home"});
    EXPECT_EQ(home->inits, 1);
}

TEST_F(ScreensTest, AScreenThatPreparesIsNeitherSeenNorTouched) {
    const Ref<MenuScreen> menu = Push<MenuScreen>();
    const Vector2 button = ScreenPointOf(*menu->transform()->Find("Go")->gameObject()).value();
    host.Tap(button);
    Step(2);
    host.Tap(button);
    Step(2);
    // Fetched without Push, which would push the screen once more.
    const auto slow =
        ui().screenManager->CreateScreen(TypeOf<SlowMenuScreen>()).As<SlowMenuScreen>();
    // Both taps reached the menu's button, though the other button lies at the same point.
    EXPECT_EQ(menu->goes, 2);
    EXPECT_EQ(slow->stays, 0);
    EXPECT_EQ(VisibleTexts(), std::vector<std::string>{"Go"});

    slow->finishShowing();
    Step(2);
    host.Tap(button);
    Step(2);
    EXPECT_EQ(menu->goes, 2);
    EXPECT_EQ(slow->stays, 1);
    EXPECT_EQ(VisibleTexts(), std::vector<std::string>{"Stay"});
}

TEST_F(ScreensTest, AScreenClearedWhileItPreparesNeverTakesOver) {
    bool hasShown = false;
    // Copied out of the screen, since the callback has to outlive the clearing below.
    const Action<> finishShowing = Push<SlowScreen>([&](auto) { hasShown = true; })->finishShowing;
    ui().ClearStack(true);
    Push<HomeScreen>();
    // Called once before a frame has passed since the clearing and once after. Neither call may
    // bring the cleared screen up over Home.
    finishShowing();
    Step();
    finishShowing();
    EXPECT_FALSE(hasShown);
    EXPECT_EQ(VisibleTexts(), std::vector<std::string>{"Home"});
}

TEST_F(ScreensTest, TheBackKeyGoesToTheTopmostModuleThatWantsIt) {
    // With no screen or popup open, the press must simply do nothing.
    PressBack();
    const Ref<HomeScreen> home = Push<HomeScreen>();
    popups().CreateOkPopUp("", "Hello", "OK");
    // Shown last but has no use for the back key, so the press has to go past it to the popup.
    ui().globalModuleManager->CreateGlobalModule<FancySpinningBackground>()->Show({});

    PressBack();
    EXPECT_FALSE(IsShown("Hello"));
    EXPECT_EQ(home->backPresses, 0);
    PressBack();
    // Home gets this press too, because it stayed up after the one before.
    PressBack();
    EXPECT_EQ(home->backPresses, 2);
}

TEST_F(ScreensTest, AGlobalModuleIsLentOutAndParkedAgain) {
    GlobalModuleManager& modules = *ui().globalModuleManager;
    const Ref<GameObject> borrower = Push<HomeScreen>()->gameObject();
    const auto background = modules.CreateGlobalModule<FancySpinningBackground>();
    // Asking again with a parent moves the one existing module there, and Hide brings it back to
    // the anchor.
    EXPECT_EQ(modules.CreateGlobalModule<FancySpinningBackground>(borrower), background);
    EXPECT_EQ(background->gameObject()->parentObject(), borrower.get());
    background->Hide();
    EXPECT_EQ(background->gameObject()->parentObject(), ui().globalModuleAnchor.get());

    // A template name of its own makes a separate module, so an error popup and a plain one can
    // exist side by side.
    EXPECT_NE(modules.CreateGlobalModule<OkPopup>(nullptr, "ErrorPopup"),
              modules.CreateGlobalModule<OkPopup>());

    modules.CreateGlobalModule<FancySpinningBackground>(borrower);
    // The module is a child of the borrower here and is destroyed with it. The manager must then
    // hand out a live one, not its old reference.
    DestroyImmediate(borrower);
    EXPECT_TRUE(modules.CreateGlobalModule<FancySpinningBackground>());
}

TEST_F(ScreensTest, PreloadingShowsNothing) {
    ui().Preload();
    Step();
    // The popup exists already, but adds no visible text.
    EXPECT_TRUE(ui().otherPopupAnchor->transform()->Find("NotEnoughCurrencyPopup"));
    EXPECT_TRUE(VisibleTexts().empty());
    EXPECT_FALSE(popups().isBlocking());
}

TEST_F(ScreensTest, TheNearestClassWithAFolderDecides) {
    const std::vector<std::string_view> classes{"UIModule", "GlobalUIModule", "Popup"};
    // Popup is last in the list and still the answer: nearness in the class tree decides, not the
    // order of the list.
    EXPECT_EQ(Resource::CheckBaseClassRecursive(TypeOf<OkPopup>(), classes), &TypeOf<Popup>());
    EXPECT_EQ(Resource::CheckBaseClassRecursive(TypeOf<HomeScreen>(), classes),
              &TypeOf<UIModule>());
    EXPECT_FALSE(Resource::CheckBaseClassRecursive(TypeOf<Panel>(), classes));
}

TEST_F(ScreensTest, AClassWithoutAFolderOrATemplateIsRefused) {
    // Three outcomes: a class without a folder throws, a known folder without such a template
    // gives null, and CreateModule turns that null into an exception.
    EXPECT_THROW(Resource::LoadPrefabForType<Panel>(), std::invalid_argument);
    EXPECT_FALSE(Resource::LoadPrefabForType<OkPopup>("Nowhere"));
    EXPECT_THROW(UIScreen::CreateModule<OkPopup>(nullptr, "Nowhere"), std::runtime_error);
}

using Environment = std::pair<Globals::ServerState, bool>;

// The parameter pairs a server state with whether the console should be on.
class ConsoleTest : public MenuTest, public testing::WithParamInterface<Environment> {};

TEST_P(ConsoleTest, TheLogConsoleIsOffWherePlayersPlay) {
    const auto [state, isOn] = GetParam();
    Globals::SetServerState(state);
    // No Step comes in between, so the console must follow the state at once.
    EXPECT_EQ(ui().console->enabled(), isOn);
}

// A further server state is not covered until it gets a line here.
INSTANTIATE_TEST_SUITE_P(Environments, ConsoleTest,
                         testing::ValuesIn(std::vector<Environment>{
                             {Globals::ServerState::LOCAL, true},
                             {Globals::ServerState::TEST_CHEATS, true},
                             {Globals::ServerState::TEST_NO_CHEATS, false},
                             {Globals::ServerState::TEST_INTERNAL, true},
                             {Globals::ServerState::DEV, true},
                             {Globals::ServerState::LIVE, false},
                             {Globals::ServerState::STAGING, false},
                         }));

}  // namespace

}  // namespace gorath
