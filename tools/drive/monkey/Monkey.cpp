#include "drive/monkey/Monkey.h"

#include <malloc.h>
#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>

#include "backend/diagnostics/Console2.h"
#include "base/Log.h"
#include "base/text/Str.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/session/GameSceneController.h"
#include "devtools/BackendTestUIScript.h"
#include "drive/Modules.h"
#include "drive/WayIn.h"
#include "drive/match/ComputerMatch.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/ScreenElement.h"
#include "foundation/flow/ThreadPooling.h"
#include "foundation/text/StringID.h"
#include "foundation/text/Strings.h"
#include "tutorial/CoreGameTutorialController.h"
#include "ui/framework/UIController.h"

namespace gorath::drive {
namespace {

/// The sizes of window that a run is given, by its seed: 16:9, 4:3 and 19.5:9.
constexpr std::array sizes = {"1280x720", "1024x768", "1560x720"};

// A match lasts a random span before it is won or given up, long enough for the HUD to be played
// with, short enough that the results come often.
constexpr double shortestMatch = 20;
constexpr double longestMatch = 120;
/// How many taps a grown-up spends on the age gate before tapping at random like the rest.
constexpr int patientAnswers = 40;
/// How long the computer may take to play a tutorial match to its end.
constexpr double longestTutorial = 300;
/// How long a battle may wait for the local player before the computer plays for them.
constexpr double waitingBattle = 10;
/// Once it has been asked to end, how long a match may take to show its results.
constexpr double endingPatience = 20;

// The tutorial is replayed through the test tools once within the first minutes, and then now
// and then.
constexpr double firstTutorial[] = {60, 300};
constexpr double nextTutorial[] = {240, 480};

bool IsTutorial() {
    const Ref<CoreGameTutorialController> tutorial = FindComponent<CoreGameTutorialController>();
    return tutorial && tutorial->isTutorial();
}

bool IsOnMainMenu(const std::set<std::string>& screens) {
    // The main menu, with no popup in front of it.
    return screens.contains("FrontScreen") && std::ranges::count_if(screens, [](auto& name) {
                                                  return !name.starts_with("scene ");
                                              }) == 1;
}

}  // namespace

Monkey::Monkey(std::uint64_t seed, Json& report) : report(report), seed(seed), random(seed) {}

double Monkey::Now() const {
    return earlierSeconds + (script ? Time::realtimeSinceStartup() : 0);
}

void Monkey::Launch() {
    if (script) {
        NoteGrowth();
        ThreadPooling::WaitForWorkers();
        earlierSeconds = Now();
        script.reset();
        match = nullptr;
        hasPlayedSinceLaunch = false;
        ++restarts;
    }
    script = std::make_unique<Script>(seed + restarts, report);
    isGrownUp = Chance() < 0.7;
    ageGateAnswers = 0;
    script->Run("launch --size " + size, "monkey");
}

void Monkey::Play(const Options& chosen) {
    options = chosen;
    size = sizes[Below(sizes.size())];
    Launch();
    const double began = Now();
    shownSince = began;
    tutorialDue = began + Between(firstTutorial[0], firstTutorial[1]);
    while (Now() - began < options.minutes * 60) {
        if (script->world.isQuitRequested()) Launch();
        ThreadPooling::WaitForWorkers();
        Look();
        FailSomeCalls();
        Act();
        ++actions;
        Wait(Between(0.05, 0.6));
    }

    report["size"] = size;
    report["actions"] = actions;
    report["screens"] = static_cast<std::int64_t>(screens.size());
    report["screenNames"] = Json::Array(screens.begin(), screens.end());
    report["stuck"] = stuck;
    report["matches"] = matches;
    report["results"] = results;
    report["tutorials"] = tutorials;
    report["restarts"] = restarts;
    report["rssMiB"] = static_cast<float>(ResidentMiB());
    NoteGrowth();
    report["rssGrowthMiB"] = static_cast<float>(growth);
}

void Monkey::NoteGrowth() {
    // Growth is read between visits to the main menu in one launch, where the same things are
    // loaded: after matches once one has warmed the battle's caches, else between visits before
    // any match; never across the first match, which loads the battle for good.
    const std::vector<double>& visits = afterMatchMiB.size() > 1 ? afterMatchMiB : menuMiB;
    if (visits.size() > 1) growth = std::max(growth, visits.back() - visits.front());
    afterMatchMiB.clear();
    menuMiB.clear();
}

void Monkey::Look() {
    const std::set<std::string> all = ShownModules(false);
    const std::set<std::string> now = ShownModules(true);
    screens.insert(now.begin(), now.end());
    const bool hasResults = std::ranges::any_of(
        now, [](const std::string& name) { return name.starts_with("GameOverScreen"); });
    if (hasResults && isAwaitingResults) {
        isAwaitingResults = false;
        ++results;
    }

    std::string seen = Str::Join(std::vector(all.begin(), all.end()), " ");
    // Words that change tell of a screen that answers, as a celebration turns its pages; counts
    // and clocks that tick by themselves do not.
    std::string words = Str::Join(VisibleTexts(), "|");
    std::erase_if(words, [](unsigned char c) { return std::isdigit(c); });
    if (seen != shown) {
        Log::Info("[Monkey] sees " + seen);
        tried.clear();
        if (IsOnMainMenu(now)) {
            const double resident = ResidentMiB();
            // The heap in use beside the resident memory tells a leak from pages kept for reuse.
            const struct mallinfo2 heapInfo = mallinfo2();
            const double heap =
                static_cast<double>(heapInfo.uordblks + heapInfo.hblkhd) / (1 << 20);
            Log::Info("[Monkey] is on the main menu with " + std::to_string(resident) +
                      " MiB resident, " + std::to_string(heap) + " MiB of heap in use");
            if (!hasPlayedSinceLaunch) menuMiB.push_back(resident);
            if (hasPlayedSinceLaunch && !match) afterMatchMiB.push_back(resident);
        }
    }
    if (seen != shown || words != shownWords) {
        shown = std::move(seen);
        shownWords = std::move(words);
        shownSince = Now();
    }
    // A match that plays on answers by itself, until it is due to have ended.
    const double ending = IsTutorial() ? longestTutorial : endingPatience;
    if (match && match->isInSession &&
        Now() - matchBegan < matchSeconds + ending + options.patience) {
        shownSince = Now();
    }
    // A screen that shows it is busy, by its spinner, is given longer: the test tools' last
    // tutorial step, for one, has the service play every tutorial match.
    const double patience = options.patience * (all.contains("SpinnerModule") ? 2 : 1);
    if (Now() - shownSince > patience) {
        ++stuck;
        const std::string battle =
            match ? std::string(match->isInSession ? ", a battle in session" : ", a battle") +
                        (IsTutorial() ? " of the tutorial" : "") + " for " +
                        std::to_string(static_cast<int>(Now() - matchBegan)) + " s"
                  : "";
        std::string controls;
        for (const Target& target : AnsweringTargets()) controls += " " + target.object->path();
        Log::Warning("The monkey is stuck at " + shown + battle + ", with" +
                     (controls.empty() ? " nothing to tap" : controls));
        if (!options.pictures.empty()) {
            std::filesystem::create_directories(options.pictures);
            script->host.SaveScreenshot(std::filesystem::path(options.pictures) /
                                        ("stuck" + std::to_string(stuck) + ".png"));
        }
        shownSince = Now();
    }
}

void Monkey::Act() {
    CloseDeveloperWindows();
    // In a battle, whether it plays or waits for the player as the tutorial does.
    const Ref<GameSceneController> session = FindComponent<GameSceneController>();
    if (session && PlayerManager::GetLocalPlayer()) return ActInMatch(*session);
    if (!session) match = nullptr;
    if (Now() > tutorialDue && IsOnMainMenu(ShownModules(true)) && ReplayTutorial()) {
        tutorialDue = Now() + Between(nextTutorial[0], nextTutorial[1]);
        return;
    }

    // Most strangers give a grown-up's age, which leads on to the consents and the login; the
    // rest tap the list as it comes.
    // The list is not always turned to the age in the first taps; a stranger tries a while.
    if (FindModule("AgeGatePopup") && isGrownUp && ++ageGateAnswers < patientAnswers &&
        AnswerAgeGate(*script, grownUp)) {
        return;
    }
    // The other servers of the chooser are out of reach of a machine without the network.
    if (Component* chooser = FindModule("ServerChooseModule")) {
        TapControl(chooser, Chance() < 0.1 ? "ClearBtn" : "LocalServerBtn");
        return;
    }

    const std::vector<Target> targets = AnsweringTargets();
    // A screen that has stood still a while has its untried controls tapped and is asked to go
    // back more often, so that a way on is found if there is one.
    const bool isStill = Now() - shownSince > options.patience / 2;
    const double roll = Chance();
    if (IsTyping() && roll < 0.4) return TypeSomething();
    if (roll < (isStill ? 0.2 : 0.06)) return PressBack();
    if (roll < 0.12) return TapAnywhere();
    if (roll < 0.2) return Drag(targets, 1.0f);
    if (roll < 0.23) return Wheel(targets);
    Tap(targets);
}

void Monkey::ActInMatch(GameSceneController& session) {
    if (match.get() != &session) {
        // A new match: the computer plays the local side in half of them, beside the monkey.
        match = &session;
        matchBegan = Now();
        matchSeconds = Between(shortestMatch, longestMatch);
        isEndingMatch = false;
        isAwaitingResults = true;
        ++matches;
        hasPlayedSinceLaunch = true;
        hasAutopilot = Chance() < 0.5;
        Log::Info(std::string("[Monkey] plays a match") +
                  (hasAutopilot ? " beside the computer" : ""));
        if (hasAutopilot) EngageAutopilot();
    }
    // A battle that waits for a move that random hands do not make, as a tutorial step does,
    // has the computer make it.
    if (!session.isInSession && !hasAutopilot && Now() - matchBegan > waitingBattle) {
        hasAutopilot = true;
        Log::Info("[Monkey] has the computer play the waiting battle");
        EngageAutopilot();
    }
    if (Now() - matchBegan > matchSeconds && session.isInSession) {
        // A tutorial match cannot be won early nor given up; the computer plays it to its end,
        // while the monkey goes on tapping through the tutorial's words.
        if (!IsTutorial()) return EndMatch(session);
        if (!hasAutopilot) EngageAutopilot();
        hasAutopilot = true;
    }

    const std::vector<Target> targets = AnsweringTargets();
    const double roll = Chance();
    if (roll < 0.4) return Tap(targets);
    // Orbs are dragged onto the islands, anywhere above the HUD.
    if (roll < 0.75) return Drag(targets, 0.8f);
    if (roll < 0.85) return TapAnywhere();
    if (roll < 0.88) return PressBack();
    Wait(1);
}

void Monkey::EndMatch(GameSceneController& session) {
    // First through the white flag's question, as a player gives up; a match that is still on
    // after that is won, as the road speeds one up.
    if (!isEndingMatch) {
        isEndingMatch = true;
        Log::Info("[Monkey] ends the match");
        if (Chance() < 0.5) {
            session.DebugWin();
            return;
        }
        PressBack();
        Wait(0.5);
        // When the question has not come, the match is won a little later instead.
        const std::string yes = Strings::Get(StringID::INGAME_SURRENDER_DIALOG_BUTTON_YES);
        for (const Ref<ScreenElement>& element : FindComponents<ScreenElement>()) {
            const auto point = element->screenCenter();
            if (point && element->visibleText() == yes) return script->host.Tap(*point);
        }
        return;
    }
    if (Now() - matchBegan > matchSeconds + endingPatience / 2) session.DebugWin();
}

void Monkey::CloseDeveloperWindows() {
    // The test tools open windows of the debug interface, which the monkey cannot see: they cover
    // the screen until a developer hides them by their own button, as is done here.
    const Ref<UIController> menus = UIController::instance();
    if (!menus) return;
    if (menus->console) menus->console->show = false;
    if (menus->backendTest) menus->backendTest->show = false;
}

bool Monkey::TapControl(Component* module, std::string_view field) {
    GameObject* control = module ? ControlOf(*module, field) : nullptr;
    const auto point = control && CanTap(*control) ? ScreenPointOf(*control) : std::nullopt;
    if (point) script->host.Tap(*point);
    Wait(0.5);
    return point.has_value();
}

bool Monkey::ReplayTutorial() {
    Component* menu = FindModule("RegularFrontScreenUI");
    if (!TapControl(menu, "metaTestButton")) return false;
    Wait(1);
    Component* popup = FindModule("MetaTestPopup");
    if (!TapControl(popup, "_btnMinTutorial")) return false;
    // From its first match, or from one of the next few, which end in other popups.
    for (std::size_t step = Below(4); step > 0; --step) TapControl(popup, "_btnIncreaseTutorial");
    TapControl(popup, "hideObject");
    ++tutorials;
    return true;
}

}  // namespace gorath::drive
