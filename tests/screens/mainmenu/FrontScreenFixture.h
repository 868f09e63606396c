#pragma once

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/host/SteppedHost.h"
#include "engine/input/Key.h"
#include "engine/ui/ScreenElement.h"
#include "engine/widgets/Button.h"
#include "foundation/storage/SaveGame.h"
#include "foundation/text/Strings.h"
#include "screens/mainmenu/FrontScreen.h"
#include "screens/mainmenu/RegularFrontScreenUI.h"
#include "screens/tutorial/UITutorialHighlight.h"
#include "service/DefaultServer.h"
#include "support/game/ProfileTest.h"
#include "ui/framework/UIController.h"

namespace gorath {

/// A game service that answers the menu's calls with one result, leaving the player as it is.
class RefusingServer : public DefaultServer {
public:
    explicit RefusingServer(DownloadResult result) : result(result) {}

    DateTime ServerTime() const override { return DateTime::Now(); }
    void GetPlayerInfo(PlayerCallback callback) override { Answer(callback); }
    void WatchVideoBundle(int, PlayerCallback callback) override { Answer(callback); }
    void UpdateName(const std::string&, PlayerCallback callback) override { Answer(callback); }
    void DeSelectUnitsAndSpells(int, const std::set<int>&, const std::set<int>&,
                                PlayerCallback callback) override {
        Answer(callback);
    }
    void PurchaseManaCharges(int, GameCurrencyConstants, PlayerCallback callback) override {
        Answer(callback);
    }

    int calls = 0;

private:
    void Answer(const PlayerCallback& callback) {
        ++calls;
        callback(result, nullptr);
    }

    DownloadResult result;
};

/// The main menu over the offline profile, worked by pointer and key.
class FrontScreenFixture : public ProfileTest {
protected:
    FrontScreenFixture() {
        Strings::Init();
        Strings::SetLanguage(Strings::DefaultLanguage());
        // The menu asks once whether to send notifications; most tests are past that.
        SaveGame::LocalSettings().askedUserToEnableNotifications = true;
        // Most tests are also past the offer of a new hero, which their gold would bring up.
        model().TipsSeen.insert(TutorialManager::GORATH_POPUP_UNLOCKED);
        record().TipsSeen.push_back(TutorialManager::GORATH_POPUP_UNLOCKED);
    }

    static UIController& ui() { return *UIController::instance(); }

    /// Pushes the menu and waits until its first reward sequence is over, or waits for the tap on
    /// the button that its hint lifts out.
    FrontScreen& Open() {
        Ref<FrontScreen> screen;
        ui().screenManager->PushScreen<FrontScreen>([&](FrontScreen* shown) { screen = shown; });
        EXPECT_TRUE(StepUntil(
            [&] {
                const Ref<UITutorialHighlight> hint = FindComponent<UITutorialHighlight>();
                return screen && (!screen->_blocker->activeSelf() || hint);
            },
            15));
        // The blocker before a hint takes taps until it has faded.
        if (screen && screen->_blocker->activeSelf()) StepSeconds(0.6);
        if (!screen) throw std::runtime_error("The menu has not shown");
        return *screen;
    }

    static bool IsShown(const std::string& text) {
        return std::ranges::count(VisibleTexts(), text) > 0;
    }

    static bool IsInteractable(const GameObject& object) {
        return object.GetComponent<Button>()->isInteractable();
    }

    void Tap(std::string_view path) {
        Step(2);
        const Ref<GameObject> object = GameObject::Find(path);
        ASSERT_TRUE(object) << path;
        host.Tap(ScreenPointOf(*object).value());
        Step(2);
    }

    void PressBack() {
        host.PressKey(Key::Escape);
        Step(2);
    }

    SteppedHost host{world, frameSeconds};
};

}  // namespace gorath
