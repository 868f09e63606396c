// What the monkey does with its hands, and how it has the service fail.

#include <array>

#include "app/GameManager.h"
#include "base/Log.h"
#include "drive/monkey/Monkey.h"
#include "engine/input/Key.h"
#include "engine/render/Screen.h"

namespace gorath::drive {
namespace {

/// What the service answers while it fails: the results that the developers' test result
/// forces, but for the demand for a new version, after which the game rightly lets nobody on.
const std::array failures = {
    DownloadResult::TimedOut,
    DownloadResult::CouldNotConnectServer,
    DownloadResult::Failure,
    DownloadResult::ServerRunningOldVersion,
};

/// What a stranger types: names, blanks, other scripts, markup, and more than fits.
constexpr std::array typings = {
    "Zoe",
    " ",
    "Ünïcødé 名前",
    "[b]bold[/b] <i>",
    "'; --",
    "%s%n{0}",
    "0123456789012345678901234567890123456789",
};

}  // namespace

void Monkey::FailSomeCalls() {
    const bool fails = Chance() < options.failShare;
    const DownloadResult result =
        fails ? failures[Below(failures.size())] : DownloadResult::Success;
    if (result != GameManager::instance()->TestResult())
        Log::Info("[Monkey] the service answers " + result.ToString());
    GameManager::instance()->SetTestResult(result);
}

void Monkey::Tap(const std::vector<Target>& targets) {
    // With no control on screen a tap anywhere may be what is asked for.
    if (targets.empty()) return TapAnywhere();
    std::vector<const Target*> untried;
    for (const Target& target : targets) {
        if (!tried.contains(target.object->path())) untried.push_back(&target);
    }
    // Untried controls first while the screen stands still; else any, so that a run repeats
    // what it likes too.
    const bool isStill = Now() - shownSince > options.patience / 2;
    const Target& target = isStill && !untried.empty() ? *untried[Below(untried.size())]
                                                       : targets[Below(targets.size())];
    tried.insert(target.object->path());
    Log::Info("[Monkey] taps " + target.object->path());
    script->host.Tap(target.point);
}

void Monkey::TapAnywhere() {
    const Vector2 screen = Screen::size();
    script->host.Tap({float(Between(0, screen.x)), float(Between(0, screen.y))});
}

void Monkey::Drag(const std::vector<Target>& targets, float reach) {
    // Mostly from something that takes drags, to anywhere within `reach` of the screen's height.
    std::vector<Vector2> starts;
    for (const Target& target : targets) {
        if (target.takesDrags) starts.push_back(target.point);
    }
    const Vector2 screen = Screen::size();
    const Vector2 from = !starts.empty() && Chance() < 0.8
                             ? starts[Below(starts.size())]
                             : Vector2{float(Between(0, screen.x)), float(Between(0, screen.y))};
    const Vector2 to{float(Between(0, screen.x)), float(Between(screen.y * (1 - reach), screen.y))};
    script->host.Drag(from, to, Between(0.1, 0.8));
}

void Monkey::Wheel(const std::vector<Target>& targets) {
    const Vector2 screen = Screen::size();
    script->host.MovePointer(targets.empty() ? screen * 0.5f
                                             : targets[Below(targets.size())].point);
    script->host.TurnWheel(float(Between(-3, 3)));
}

void Monkey::TypeSomething() {
    script->host.Type(typings[Below(typings.size())]);
    if (Chance() < 0.3) script->host.PressKey(Key::Backspace);
    if (Chance() < 0.4) script->host.PressKey(Key::Enter);
}

void Monkey::PressBack() {
    script->host.PressKey(Key::Escape);
}

void Monkey::Wait(double seconds) {
    script->StepUntil([] { return false; }, seconds);
}

}  // namespace gorath::drive
