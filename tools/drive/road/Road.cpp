#include "drive/road/Road.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>

#include "base/Log.h"
#include "base/reflect/TypeInfo.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/session/GameSceneController.h"
#include "drive/Modules.h"
#include "drive/WayIn.h"
#include "drive/match/ComputerMatch.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ScreenElement.h"
#include "engine/widgets/Button.h"
#include "foundation/flow/ThreadPooling.h"
#include "screens/ancients/AncientUnitListCell.h"
#include "screens/tutorial/UITutorialHighlight.h"
#include "ui/framework/UIController.h"
#include "ui/framework/popups/OkPopup.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath::drive {
namespace {

/// A control of a module of the road: the module's class and the field that holds the control, or
/// the control's path under the module.
struct Control {
    std::string_view module;
    std::string_view field;
};

// In the order in which they are tried. The results screen is tapped anywhere. The skill tree and
// the hero selection are opened by the hints of new levels, and left once they are seen.
constexpr std::array roadControls = {
    Control{"ServerChooseModule", "LocalServerBtn"},
    Control{"ConsentPopup", "hideObject"},
    Control{"LoginModule", "_buttonGuestLogin"},
    Control{"AncientUnitsScreen", "_selectButton"},
    Control{"SkillTreePopup", "hideObject"},
    Control{"UIGorathSelectorController", "Buttons/Leave"},
    Control{"RegularFrontScreenUI", "playButton"},
};

bool IsOnMainMenu() {
    return FindModule("FrontScreen") != nullptr;
}

bool IsBlocked() {
    const Ref<UIController> root = UIController::instance();
    return root && root->otherPopupManager && root->otherPopupManager->isBlocking();
}

/// The scene, the screen in front and whether a popup or a fade covers it.
std::string WhatIsShown() {
    std::string shown = Scenes::activeName();
    const Ref<UIController> root = UIController::instance();
    if (!root || !root->gameObject()->activeInHierarchy()) return shown;
    if (const Ref<UIScreen> screen = root->screenManager->currentScreen) {
        const UIScreen& current = *screen;
        shown += "/" + TypeName(typeid(current));
    }
    if (IsBlocked()) shown += "/covered";
    if (FindComponent<OkPopup>()) shown += "/popup";
    return shown;
}

constexpr std::array stageNames = {"launch", "menu",    "ancients",  "loading",
                                   "match",  "results", "backOnMenu"};

}  // namespace

void Road::Reach(Stage stage) {
    if (stage <= furthest) return;
    furthest = stage;
    if (pictures.empty()) return;
    // Long enough for a screen's entrance, short of the time a match takes to be won.
    script.StepUntil([] { return false; }, 1.5);
    TakePicture(stageNames[static_cast<std::size_t>(stage)]);
}

void Road::TakePicture(const std::string& name) {
    const int number = ++picturesTaken;
    script.host.SaveScreenshot(std::filesystem::path(pictures) /
                               (std::to_string(number) + "_" + name + ".png"));
}

void Road::PickUnlockedAncient() {
    for (const Ref<AncientUnitListCell>& cell : FindComponents<AncientUnitListCell>()) {
        if (cell->ancientUnitData().isSelected ||
            cell->ancientUnitData().ancientUnitSelection.UpgradeLevel < 1)
            continue;
        if (const auto point = ScreenPointOf(*cell->gameObject())) return script.host.Tap(*point);
    }
}

bool Road::FollowHighlight() {
    const Ref<UITutorialHighlight> highlight = FindComponent<UITutorialHighlight>();
    if (!highlight || !highlight->gameObject()->activeInHierarchy()) return false;
    for (const UITutorialHighlight::ObjectToShow& lifted : highlight->lifted()) {
        if (!lifted.objectToShow) continue;
        GameObject& object = *lifted.objectToShow->gameObject();
        const Ref<Button> button = object.GetComponentInChildren<Button>();
        GameObject& target = button ? *button->gameObject() : object;
        if (!CanTap(target)) continue;
        if (const auto point = ScreenPointOf(target)) {
            script.host.Tap(*point);
            return true;
        }
    }
    return false;
}

bool Road::Advance() {
    // In a match the computer plays for the local side until the results come.
    if (const Ref<GameSceneController> session = FindComponent<GameSceneController>();
        session && PlayerManager::GetLocalPlayer()) {
        Reach(Stage::Match);
        if (!hasEnteredMatch) {
            EngageAutopilot();
            matchBegan = Time::realtimeSinceStartup();
        }
        hasEnteredMatch = true;
        const bool isDue = matchSeconds > 0 && !hasSeenResults &&
                           Time::realtimeSinceStartup() - matchBegan > matchSeconds;
        if (isDue && session->isInSession) session->DebugWin();
    }
    if (FindModule("LobbyScreen")) Reach(Stage::Loading);
    if (AnswerAgeGate(script, grownUp)) return false;
    if (const Ref<OkPopup> popup = FindComponent<OkPopup>()) {
        // A popup in front: its button is the way on.
        const Ref<Button> button = popup->gameObject()->GetComponentInChildren<Button>();
        if (const auto point = button ? ScreenPointOf(*button->gameObject()) : std::nullopt)
            script.host.Tap(*point);
        return false;
    }
    if (FindModule("GameOverScreen")) {
        Reach(Stage::Results);
        hasSeenResults = true;
        // The daily challenge is claimed by its button; the rest of the results by any tap.
        Component* daily = FindModule("DailyChallengePopup");
        GameObject* claim = daily ? ControlOf(*daily, "_claimButton") : nullptr;
        const auto point = claim && CanTap(*claim) ? ScreenPointOf(*claim) : std::nullopt;
        script.host.Tap(point.value_or(Screen::size() * 0.5f));
        return false;
    }
    if (IsOnMainMenu()) {
        Reach(hasSeenResults ? Stage::BackOnMenu : Stage::Menu);
        if (!firstMenuSeconds) firstMenuSeconds = Time::realtimeSinceStartup();
    }
    if (FindModule("AncientUnitsScreen")) Reach(Stage::Ancients);
    // A hint that the menu raises after a round shades everything but what it points at.
    if (FollowHighlight()) return false;
    for (const Control& control : roadControls) {
        Component* module = FindModule(control.module);
        GameObject* target = module ? ControlOf(*module, control.field) : nullptr;
        if (!target) continue;
        if (!CanTap(*target)) {
            if (control.module == "AncientUnitsScreen") PickUnlockedAncient();
            continue;
        }
        if (const auto point = ScreenPointOf(*target)) {
            script.host.Tap(*point);
            return false;
        }
    }
    if (IsOnMainMenu() && !hasSeenResults && !openFromMenu.empty()) {
        script.Run("open-screen " + openFromMenu, "road");
        return false;
    }
    // The computer plays on by itself.
    return hasEnteredMatch && !hasSeenResults;
}

bool Road::PlayRound(double patience) {
    hasEnteredMatch = hasSeenResults = false;
    double idleSince = Time::realtimeSinceStartup();
    std::string seen;
    while (true) {
        ThreadPooling::WaitForWorkers();
        const bool isPlaying = Advance();
        script.StepUntil([] { return false; }, 0.1);
        if (hasSeenResults && IsOnMainMenu()) {
            Reach(Stage::BackOnMenu);
            return true;
        }
        // A tap that changes nothing on screen does not lead on.
        const std::string now = WhatIsShown();
        if (isPlaying || now != seen) idleSince = Time::realtimeSinceStartup();
        seen = now;
        if (Time::realtimeSinceStartup() - idleSince > patience) return false;
    }
}

void Road::Play(const Options& options) {
    openFromMenu = options.openFromMenu;
    matchSeconds = options.matchSeconds;
    pictures = options.pictures;
    if (!pictures.empty()) std::filesystem::create_directories(pictures);
    script.Run("launch", "road");
    int finished = 0;
    int stuck = 0;
    double warmMiB = 0;
    for (int round = 0; round < options.rounds; ++round) {
        if (round == 1) warmMiB = ResidentMiB();
        if (PlayRound(options.patience)) {
            ++finished;
        } else {
            // From where it is stuck the road leads nowhere, so the rounds left are lost too.
            stuck = options.rounds - finished;
            Log::Warning("The road is stuck in round " + std::to_string(round + 1) + ", at " +
                         WhatIsShown());
            if (!pictures.empty()) TakePicture("stuck");
            break;
        }
    }
    Json& report = script.report;
    report["rounds"] = options.rounds;
    report["finished"] = finished;
    report["stuck"] = stuck;
    report["furthest"] = stageNames[static_cast<std::size_t>(furthest)];
    report["secondsToMenu"] = firstMenuSeconds ? static_cast<float>(*firstMenuSeconds) : -1.0f;
    report["rssMiB"] = static_cast<float>(ResidentMiB());
    report["rssGrowthMiB"] = static_cast<float>(warmMiB > 0 ? ResidentMiB() - warmMiB : 0);
}

}  // namespace gorath::drive
