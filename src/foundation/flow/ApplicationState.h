#pragma once

#include <string_view>

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace gorath {

/// The application's pause, focus and quit notifications, for plain objects that have no component
/// to receive them. Listening starts with the first use of any member.
class ApplicationState : public Component {
public:
    /// Null once the application is quitting and the component has gone.
    static Ref<ApplicationState> instance();

    static Event<>& paused();
    static Event<>& resumed();
    static Event<>& focused();
    static Event<>& unfocused();
    static Event<>& quit();

    static bool isPaused();
    static bool hasFocus();
    static bool isQuitting() { return !instance(); }

    // These write nothing: the notifications are too common to be worth a line.
    static void Log(std::string_view /*msg*/) {}
    static void LogWarning(std::string_view /*msg*/) {}

private:
    void OnApplicationPause(bool pause) override;
    void OnApplicationFocus(bool inFocus) override;
    void OnApplicationQuit() override;

    bool isSuspended = false;
    bool isFocused = true;
};

}  // namespace gorath
