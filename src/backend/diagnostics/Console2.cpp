#include "backend/diagnostics/Console2.h"

#include <algorithm>

#include "base/text/Str.h"
#include "engine/debugui/DebugUi.h"
#include "engine/render/Screen.h"
#include "platform/device/DeviceUtility.h"

namespace gorath {
namespace {

constexpr float margin = 20;
constexpr float buttonHeight = 40;
constexpr float barShareOfScreen = 0.05f;
constexpr float fontSize = 18;
constexpr std::size_t copiedEntries = 30;
constexpr std::size_t ruleLength = 102;

}  // namespace

GORATH_REGISTER(Console2);

const std::map<LogLevel, Color> Console2::logTypeColors = {{LogLevel::Info, Color::white},
                                                           {LogLevel::Warning, Color::yellow},
                                                           {LogLevel::Error, Color::red}};

void Console2::Awake() {
    windowRect = {margin, margin, Screen::size().x - 2 * margin, Screen::size().y - 2 * margin};
}

void Console2::OnEnable() {
    listener = gorath::Log::AddListener(
        [this](LogLevel level, std::string_view line) { HandleLog(line, {}, level); });
    DebugUi::pass().Connect(this, &Console2::ConsoleWindow);
}

void Console2::OnDisable() {
    gorath::Log::RemoveListener(listener);
    DebugUi::pass().DisconnectAll(this);
}

void Console2::Ignore(std::string text) {
    const std::scoped_lock lock(mutex);
    ignoreMessages.push_back(std::move(text));
}

void Console2::HandleLog(std::string_view message, std::string_view stackTrace, LogLevel type) {
    if (type == LogLevel::Warning) return;
    const std::scoped_lock lock(mutex);
    // The engine puts the path of the object in front of its own lines ("path: text"), so such a
    // line is the ignored text once that is taken off.
    const auto isIgnored = [&](const std::string& text) {
        return message == text || message.ends_with(": " + text);
    };
    if (type == LogLevel::Error && std::ranges::none_of(ignoreMessages, isIgnored)) {
        show = true;
        jumpLastElement = true;
    }
    logs.push_back({std::string(message), std::string(stackTrace), type});
}

std::vector<Console2::Log> Console2::VisibleEntries() const {
    const std::scoped_lock lock(mutex);
    std::vector<Log> entries;
    for (const Log& entry : logs) {
        if (!collapse || entries.empty() || entries.back().message != entry.message)
            entries.push_back(entry);
    }
    return entries;
}

std::string Console2::ClipboardText() const {
    const std::scoped_lock lock(mutex);
    std::string text;
    for (std::size_t age = 0; age < std::min(copiedEntries, logs.size()); ++age) {
        const Log& entry = logs[logs.size() - 1 - age];
        text += entry.message + "\n" + entry.stackTrace + std::string(ruleLength, '-') + "\n";
    }
    return text;
}

void Console2::Clear() {
    const std::scoped_lock lock(mutex);
    logs.clear();
}

void Console2::ConsoleWindow() {
    if (show) windowRect = DebugUi::Window("Console", windowRect, [this] { ConsoleView(true); });
}

void Console2::ConsoleView(bool showHideButton) {
    // Lines wrap at the view's width, so there is never a horizontal bar whose height would be set
    // to its share of the screen's height.
    const DebugUi::ScrollStyle style{buttonHeight, barShareOfScreen * Screen::size().x, fontSize};
    DebugUi::ScrollArea(style, jumpLastElement.exchange(false), [this] {
        for (const Log& entry : VisibleEntries()) {
            const Color color = logTypeColors.at(entry.type);
            if (!entry.message.empty()) DebugUi::Text(entry.message, color);
            if (showStacktraces && !entry.stackTrace.empty())
                DebugUi::Text(entry.stackTrace, color);
        }
    });

    if (DebugUi::Button("Copy to clipboard", buttonHeight))
        DeviceUtility::SetDeviceClipBoard(ClipboardText());
    DebugUi::SameLine();
    if (DebugUi::Button("Clear", buttonHeight, "Clear the contents of the console.")) Clear();
    DebugUi::SameLine();
    if (showHideButton && DebugUi::Button("Hide", buttonHeight, "Hide the console window"))
        show = false;
    DebugUi::SameLine();
    collapse = DebugUi::Toggle("Collapse", collapse, "Hide repeated messages.");
    DebugUi::SameLine();
    showStacktraces = DebugUi::Toggle("Stacktrace", showStacktraces, "Shows stacktraces.");
}

}  // namespace gorath
