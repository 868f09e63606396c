#pragma once

#include "base/Action.h"
#include "engine/scene/Component.h"

namespace gorath {

/// Base of every piece of the menus. While it is shown it has a place on the back-key stack.
///
/// A class that adds a `Show` of its own keeps this one in sight with `using UIModule::Show;`.
class UIModule : public Component {
public:
    static void Describe(Fields<UIModule>& fields);

    /// Called once, right after a manager or `UIScreen::CreateModule` has made the piece.
    virtual void Init() {}
    /// An override may prepare first; all that callers rely on is `callback` once it has shown.
    virtual void Show(Action<> callback);
    virtual void Hide();
    /// The module has just been taken off the stack. True passes the press on to the next one;
    /// false puts this one back on top.
    virtual void OnBackPressed(bool removeFromStack);

private:
    void JoinBackStack();
    void LeaveBackStack();
};

}  // namespace gorath
