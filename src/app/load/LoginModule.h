#pragma once

#include "base/Action.h"
#include "ui/framework/root/UIModule.h"

namespace gorath {

class Label;
class PositionTween;
class SpinnerModule;

/// The choice of the first start: log in to the social network, or play as a guest.
class LoginModule : public UIModule {
public:
    static void Describe(Fields<LoginModule>& fields);

    void Init() override;
    /// `callback` runs once the player has chosen.
    void SetUp(Action<> callback);
    void ButtonClicked(GameObject* sender);
    /// Lets the player choose again.
    void Reset();

private:
    Ref<GameObject> _buttonFbLogin;
    Ref<GameObject> _buttonGuestLogin;
    Ref<Label> _btnFbLoginText;
    Ref<Label> _btnGuestLoginText;
    Ref<PositionTween> _buttonsTween;
    Action<> _callback;
    Ref<SpinnerModule> _spinnerGuest;
    Ref<SpinnerModule> _spinnerFB;
};

}  // namespace gorath
