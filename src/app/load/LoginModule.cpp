/*
 * Offers two ways to log in, each button with a label that gives way to a spinner once its choice
 * is under way. Init wires both buttons to ButtonClicked and makes the hidden spinners, SetUp
 * stores the callback and starts the buttons' tween after a delay, and a click leads to that
 * callback, directly or through ManageFacebook. Reset brings the labels back and hides the
 * spinners. The spinners exist only after Init, so it has to run before a click or a Reset can
 * have its effect.
 */
#include "app/load/LoginModule.h"

#include <utility>

#include "app/GameManager.h"
#include "base/reflect/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PointerListener.h"
#include "engine/widgets/WidgetTweens.h"
#include "foundation/SafeInvoke.h"
#include "foundation/flow/Delay.h"
#include "foundation/text/StringID.h"
#include "foundation/text/Strings.h"
#include "platform/sdk/SocialNetworkSdk.h"
#include "ui/framework/covers/SpinnerModule.h"
#include "ui/framework/root/UIScreen.h"

namespace gorath {
namespace {

constexpr float buttonsDelay = 0.5f;
constexpr float spinnerScale = 0.45f;

}  // namespace

void LoginModule::Describe(Fields<LoginModule>& fields) {
    fields.Base<UIModule>();
    fields.Add("_buttonFbLogin", &LoginModule::_buttonFbLogin);
    fields.Add("_buttonGuestLogin", &LoginModule::_buttonGuestLogin);
    fields.Add("_btnFbLoginText", &LoginModule::_btnFbLoginText);
    fields.Add("_btnGuestLoginText", &LoginModule::_btnGuestLoginText);
    fields.Add("_buttonsTween", &LoginModule::_buttonsTween);
}
GORATH_REGISTER(LoginModule);

void LoginModule::Init() {
    for (GameObject* button : {_buttonFbLogin.get(), _buttonGuestLogin.get()}) {
        // One handler serves both buttons, so the pointer is captured by value: a reference to the
        // loop variable would dangle once Init returns.
        PointerListener::Of(*button)->SetClick([this, button] { ButtonClicked(button); });
    }
    _btnFbLoginText->text = Strings::Get(StringID::LOGIN_SCREEN_FACEBOOK);
    _btnGuestLoginText->text = Strings::Get(StringID::LOGIN_SCREEN_GUEST);
    _spinnerGuest = UIScreen::CreateModule<SpinnerModule>(_btnGuestLoginText->gameObject());
    _spinnerFB = UIScreen::CreateModule<SpinnerModule>(_btnFbLoginText->gameObject());
    for (const Ref<SpinnerModule>& spinner : {_spinnerGuest, _spinnerFB}) {
        // Sized for a button, inside its frame.
        spinner->transform()->SetLocalScale({spinnerScale, spinnerScale, 1});
        spinner->gameObject()->SetActive(false);
    }
}

void LoginModule::SetUp(Action<> callback) {
    _callback = std::move(callback);
    // The tween starts half a second after SetUp, provided the module and its tween are still
    // there by then.
    ExtensionMethods::Delay(this, buttonsDelay, [self = Ref(this)] {
        if (self && self->_buttonsTween) self->_buttonsTween->PlayForward();
    });
}

void LoginModule::ButtonClicked(GameObject* sender) {
    if (sender == _buttonFbLogin.get()) {
        // On this path the label and the spinner change when ManageFacebook calls back, not at the
        // click, and `self` is tested because the module may be gone by then.
        GameManager::instance()->ManageFacebook(
            [self = Ref(this)] {
                if (!self) return;
                self->_btnFbLoginText->SetEnabled(false);
                self->_spinnerFB->gameObject()->SetActive(true);
                SafeInvoke(self->_callback);
            },
            false);
    } else if (sender == _buttonGuestLogin.get()) {
        _btnGuestLoginText->SetEnabled(false);
        _spinnerGuest->gameObject()->SetActive(true);
        // A guest who is still logged in to the social network goes through ManageFacebook, which
        // is handed the callback; otherwise the callback runs at once.
        if (!SocialNetworkSdk::instance().isLoggedIn()) return SafeInvoke(_callback);
        GameManager::instance()->ManageFacebook(_callback, false);
    }
}

void LoginModule::Reset() {
    // Before Init there is no spinner to hide. Init assigns _spinnerGuest ahead of _spinnerFB, so
    // the test of the latter covers both.
    if (!_btnFbLoginText || !_spinnerFB || !_btnGuestLoginText) return;
    _btnFbLoginText->SetEnabled(true);
    _btnGuestLoginText->SetEnabled(true);
    _spinnerFB->gameObject()->SetActive(false);
    _spinnerGuest->gameObject()->SetActive(false);
}

}  // namespace gorath
