#include "drive/road/Road.h"

#include <unistd.h>

#include <array>
#include <fstream>
#include <string_view>

#include "base/Log.h"
#include "base/reflect/TypeInfo.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/session/GameSceneController.h"
#include "drive/match/ComputerMatch.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/ScreenElement.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TouchArea.h"
#include "foundation/flow/ThreadPooling.h"
#include "ui/framework/UIController.h"

namespace gorath::drive {
namespace {

/// A control of a module of the road: the module's class and the field that holds the control.
struct Control {
    std::string_view module;
    std::string_view field;
};

// In the order in which they are tried. The results screen is tapped anywhere.
constexpr std::array roadControls = {
    Control{"ServerChooseModule", "LocalServerBtn"},
    Control{"LoginModule", "_buttonGuestLogin"},
    Control{"AncientUnitsScreen", "_selectButton"},
    Control{"FrontScreen", "playButton"},
};

double ResidentMiB() {
    long size = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// The active component of that class, if one is on screen.
Component* FindModule(std::string_view className) {
    const TypeInfo* type = TypeRegistry::Find(className);
    if (!type) return nullptr;
    for (GameObject* root : GameObject::roots()) {
        for (const Ref<Component>& component : root->GetComponentsInChildren<Component>()) {
            const Component& candidate = *component;
            const TypeInfo* own = TypeRegistry::Find(typeid(candidate));
            if (own && own->IsA(*type) && component->gameObject()->activeInHierarchy())
                return component.get();
        }
    }
    return nullptr;
}

/// The object that a field of a component names, whatever it holds it as.
GameObject* ControlOf(Component& module, std::string_view field) {
    const TypeInfo* type = TypeRegistry::Find(typeid(module));
    const BoundField bound = type ? type->FindField(&module, field) : BoundField{};
    if (!bound) return nullptr;
    if (const auto* object = bound.As<Ref<GameObject>>()) return object->get();
    if (const auto* button = bound.As<Ref<Button>>())
        return *button ? (*button)->gameObject().get() : nullptr;
    return nullptr;
}

bool CanTap(GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    const Ref<TouchArea> area = object.GetComponent<TouchArea>();
    if (area && !area->enabled()) return false;
    const Ref<Button> button = object.GetComponent<Button>();
    return !button || button->isInteractable();
}

bool IsOnMainMenu() {
    return FindModule("FrontScreen") != nullptr;
}

bool IsBlocked() {
    const Ref<UIController> root = UIController::instance();
    return root && root->otherPopupManager && root->otherPopupManager->isBlocking();
}

}  // namespace

bool Road::Advance() {
    // In a match the computer plays for the local side until the results come.
    if (const Ref<GameSceneController> session = FindComponent<GameSceneController>()) {
        if (!hasEnteredMatch && PlayerManager::GetLocalPlayer()) {
            EngageAutopilot();
            hasEnteredMatch = true;
        }
    }
    if (IsBlocked()) return true;
    if (FindModule("GameOverScreen")) {
        hasSeenResults = true;
        script.host.Tap(Screen::size() * 0.5f);
        return true;
    }
    for (const Control& control : roadControls) {
        Component* module = FindModule(control.module);
        GameObject* target = module ? ControlOf(*module, control.field) : nullptr;
        if (!target || !CanTap(*target)) continue;
        if (const auto point = ScreenPointOf(*target)) {
            script.host.Tap(*point);
            return true;
        }
    }
    // A popup's only button: the first one that shows.
    return hasEnteredMatch && !hasSeenResults;
}

bool Road::PlayRound(double patience) {
    hasEnteredMatch = hasSeenResults = false;
    double idleSince = Time::realtimeSinceStartup();
    while (true) {
        ThreadPooling::WaitForWorkers();
        const bool leadsOn = Advance();
        script.StepUntil([] { return false; }, 0.25);
        if (hasSeenResults && IsOnMainMenu()) return true;
        if (leadsOn) idleSince = Time::realtimeSinceStartup();
        if (Time::realtimeSinceStartup() - idleSince > patience) return false;
    }
}

void Road::Play(const Options& options) {
    script.Run("launch", "road");
    if (!options.afterLaunch.empty()) script.Run(options.afterLaunch, "road");
    int finished = 0;
    int stuck = 0;
    double warmMiB = 0;
    for (int round = 0; round < options.rounds; ++round) {
        if (round == 0 && !firstMenuSeconds) {
            script.StepUntil([] { return IsOnMainMenu(); }, options.patience);
            if (IsOnMainMenu()) firstMenuSeconds = Time::realtimeSinceStartup();
        }
        if (round == 1) warmMiB = ResidentMiB();
        if (PlayRound(options.patience)) {
            ++finished;
        } else {
            ++stuck;
            Log::Warning("The road is stuck in round " + std::to_string(round + 1));
            break;
        }
    }
    Json& report = script.report;
    report["rounds"] = options.rounds;
    report["finished"] = finished;
    report["stuck"] = stuck;
    report["secondsToMenu"] = firstMenuSeconds ? static_cast<float>(*firstMenuSeconds) : -1.0f;
    report["rssMiB"] = static_cast<float>(ResidentMiB());
    report["rssGrowthMiB"] = static_cast<float>(warmMiB > 0 ? ResidentMiB() - warmMiB : 0);
}

}  // namespace gorath::drive
