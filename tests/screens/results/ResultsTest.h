#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "backend/http/VexloWebClient.h"
#include "engine/host/SteppedHost.h"
#include "engine/render/Screen.h"
#include "engine/ui/ScreenElement.h"
#include "engine/widgets/PointerListener.h"
#include "foundation/text/Strings.h"
#include "screens/results/GameOverScreen.h"
#include "screens/shop/celebration/MysteryBoxCelebration.h"
#include "screens/shop/daily/DailyChallengePopup.h"
#include "support/game/ProfileTest.h"
#include "ui/framework/UIController.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {

/// The results screen over a profile of the offline service, after a match played there.
class ResultsTest : public ProfileTest {
protected:
    using Handler = GameOverScreen::ClickHandler;

    ResultsTest() {
        Strings::Init();
        Strings::SetLanguage(Strings::DefaultLanguage());
        AddDocument("scenes/mainmenu", R"({"children": {"Menus": {}}})");
        // As the start-up has done before any match.
        VexloWebClient::InitAutomatically("gorath");
    }

    static UIController& ui() { return *UIController::instance(); }

    // The service works on a pool worker: each frame waits for it, so that its replies come on
    // the same frame whatever the machine's speed.
    void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            ThreadPooling::WaitForWorkers();
            WorldTest::Step();
        }
    }
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds / frameSeconds + 0.5)); }
    /// Steps until `condition` holds, going through the celebration of a level on the way, as the
    /// player would.
    template <class Condition>
    [[nodiscard]] bool StepUntil(Condition condition, double seconds = 10) {
        for (double left = seconds; left > 0 && !condition(); left -= frameSeconds) {
            if (const Ref<MysteryBoxCelebration> celebration = Celebration())
                host.Tap(ScreenPointOf(*celebration->blocker).value());
            Step();
        }
        return static_cast<bool>(condition());
    }

    /// Gives the service's player that much experience first, and reloads them.
    void StartWithExperience(int experience) {
        record().Experience = experience;
        ASSERT_EQ(Call(&LocalPlayerManager::LoadUser), DownloadResult::Success);
    }

    /// Plays a match on the service and opens the results as the match loading screen does.
    Ref<GameOverScreen> Open(Outcome outcome) {
        Play(outcome);
        return Show({.Rewards = std::make_shared<Rewards>(model().Rewards),
                     .GameState = outcome,
                     .GameId = Guid::NewGuid()});
    }

    Ref<GameOverScreen> Show(const GameOverData& data) {
        ui().screenManager->PushScreen<GameOverScreen>();
        screen = ui().screenManager->CreateScreen(TypeOf<GameOverScreen>()).As<GameOverScreen>();
        screen->SetUp(data);
        return screen;
    }

    /// Opens the results of a win that granted only these battle points, and nothing else.
    Ref<GameOverScreen> OpenWithPoints(int amount, int bonus) {
        auto rewards = std::make_shared<Rewards>();
        (*rewards)[RewardsListType::Battle].BattlePointRewardItem =
            BattlePointRewardItem(amount, bonus);
        return Show({.Rewards = rewards, .GameState = Outcome::Win, .GameId = Guid::NewGuid()});
    }

    const RewardBranch& battle() const { return model().Rewards[RewardsListType::Battle]; }

    /// Taps the screen, or what covers it.
    void TapScreen() {
        host.Step(1);
        const auto point = ScreenPointOf(*screen->transform()->FindDescendant("Tap")->gameObject());
        host.Tap(point.value_or(Vector2{Screen::width() / 2.0f, Screen::height() / 2.0f}));
    }

    /// Lets the sequence run, tapping only past the defeat tip, until the next tap would leave.
    [[nodiscard]] bool RunToEnd(double seconds = 60) {
        for (double left = seconds; left > 0; left -= frameSeconds) {
            if (!screen) return false;
            if (screen->HasClickHandler(Handler::Continue)) return true;
            if (pictureEvery > 0 && ++frames % pictureEvery == 0)
                Picture(pictureName + "_" + std::to_string(frames / pictureEvery));
            if (screen->HasClickHandler(Handler::DefeatTip)) {
                if (pictureEvery > 0) Picture(pictureName + "_tip");
                TapScreen();
            }
            if (const Ref<MysteryBoxCelebration> celebration = Celebration()) {
                if (pictureEvery > 0) Picture(pictureName + "_level");
                host.Tap(ScreenPointOf(*celebration->blocker).value());
            }
            if (const Ref<GameObject> claim = ClaimButton()) {
                if (pictureEvery > 0) Picture(pictureName + "_daily");
                host.Tap(ScreenPointOf(*claim).value());
            }
            Step();
        }
        return false;
    }

    /// With GORATH_PICTURES naming a folder, saves what the screen shows there.
    void Picture(const std::string& name) {
        const char* folder = std::getenv("GORATH_PICTURES");
        if (!folder) return;
        host.SaveScreenshot(std::filesystem::path(folder) / (name + ".png"));
    }

    /// The celebration of the levels reached, while it shows.
    static Ref<MysteryBoxCelebration> Celebration() {
        const Ref<MysteryBoxCelebration> celebration = FindComponent<MysteryBoxCelebration>();
        return celebration && celebration->gameObject()->activeInHierarchy() ? celebration
                                                                             : nullptr;
    }

    /// The daily challenge's claim button, while it can be pressed: not while a celebration
    /// covers it.
    static Ref<GameObject> ClaimButton() {
        const Ref<DailyChallengePopup> popup = FindComponent<DailyChallengePopup>();
        if (!popup || !popup->gameObject()->activeInHierarchy()) return {};
        const Ref<GameObject> claim = popup->_claimButton;
        return claim->activeInHierarchy() && !ui().otherPopupManager->isBlocking() &&
                       ScreenPointOf(*claim)
                   ? claim
                   : nullptr;
    }

    SteppedHost host{world, frameSeconds};
    /// Frames between the pictures that `RunToEnd` takes, and the names they share.
    int pictureEvery = 0;
    int frames = 0;
    std::string pictureName;
    Ref<GameOverScreen> screen;
};

}  // namespace gorath
