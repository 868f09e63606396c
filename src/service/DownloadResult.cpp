/*
 * Turns the outcome of a call into the caller's action or a popup. Each validator compares the
 * result with its own outcome and returns the same result, so they can be chained. Failures go
 * through a table keyed by error code, and the other popups are built directly. Most of them pass
 * through ShowError, which lifts the input blocker and delays the caller's action until the button
 * is pressed.
 */
#include "service/DownloadResult.h"

#include "app/LoadSceneController.h"
#include "app/OnlineSettingsValues.h"
#include "foundation/SafeInvoke.h"
#include "foundation/text/Strings.h"
#include "platform/device/UrlOpener.h"
#include "platform/sdk/Platform.h"
#include "platform/sdk/SocialNetworkSdk.h"
#include "service/RequestIds.h"
#include "ui/framework/UIController.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {
namespace {

constexpr float reloadFadeSeconds = 0.5f;

struct PopupKeys {
    const char* title;
    const char* message;
    const char* button = "POPUP_OK";
};

OtherPopUpManager& Popups() {
    return *UIController::instance()->otherPopupManager;
}

// The action may be empty; the button then just closes the popup. An error code is passed on only
// by the default error.
void ShowError(const PopupKeys& keys, Action<> onClosed, const std::string& errorCode = {}) {
    const auto onButton = [onClosed = std::move(onClosed)](const Action<>& close) {
        // The popup closes first, because the action may open another popup or reload the game.
        close();
        SafeInvoke(onClosed);
    };
    Popups().ActivateBlocker(false);
    Popups().CreateErrorPopUp(Strings::Get(keys.title), Strings::Get(keys.message),
                              Strings::Get(keys.button), onButton, errorCode);
}

void OfferRetry(PopupKeys keys, Action<> retry) {
    // Without an action there is nothing to repeat, so the popup keeps its ordinary button.
    if (!retry) return ShowError(keys, {});
    keys.button = "POPOUP_RETRY";
    // What the button sends repeats the request that went unanswered, under the same name.
    ShowError(keys, [retry = std::move(retry)] { RequestIds::Repeat(retry); });
}

/// `first`, followed by a fade behind which the game loads its data anew.
Action<> ThenReload(Action<> first) {
    // The caller's action runs before the fade starts. The screen is uncovered only after
    // ResetData has been called.
    return [first = std::move(first)] {
        SafeInvoke(first);
        Popups().FadeUI(reloadFadeSeconds, [](const Action<>& uncover) {
            LoadSceneController::instance()->ResetData();
            uncover();
        });
    };
}

}  // namespace

// Default errors and updated settings reload the game; a cancelled purchase and a match that was
// not started only run the caller's action. A purchase error shows no popup here: it lifts the
// blocker and runs the action at once.
const std::map<int, Action<Action<>, int>> DownloadResult::_errors{
    {DEFAULT_ERROR,
     [](Action<> fail, int code) {
         ShowError({"SERVER_ERROR", "SERVER_ERROR_MESSAGE"}, ThenReload(std::move(fail)),
                   std::to_string(code));
     }},
    {PURCHASE_CANCELED_ERROR,
     [](Action<> fail, int) {
         ShowError({"PURCHASE_CANCELED_ERROR", "PURCHASE_CANCELED_ERROR_MESSAGE"}, std::move(fail));
     }},
    {PURCHASE_ERROR,
     [](const Action<>& fail, int) {
         Popups().ActivateBlocker(false);
         SafeInvoke(fail);
     }},
    {ERROR_START_CORE_FLOW_CALL_MISSING,
     [](Action<> fail, int) {
         ShowError({"SERVER_ERROR_MATCH_NOT_STARTED_MATCH_TITLE",
                    "SERVER_ERROR_MATCH_NOT_STARTED_MATCH_MESSAGE"},
                   std::move(fail));
     }},
    {SETTINGS_UPDATED,
     [](Action<> fail, int) {
         ShowError({"SERVER_SETTINGS_UPDATED_TITLE", "SERVER_SETTINGS_UPDATED_MESSAGE"},
                   ThenReload(std::move(fail)));
     }},
};

// The result does not change along the chain, so at most one step acts. Timeout and lost
// connection share the retry action.
const DownloadResult& DownloadResult::Validate(const Outcomes& outcomes) const {
    return ValidateSuccess(outcomes.success)
        .ValidateFailure(outcomes.fail)
        .ValidateTimeOut(outcomes.retry)
        .ValidateCouldNotConnect(outcomes.retry)
        .ValidateUpdateTheApp()
        .ValidateServerRunningOldVersion(outcomes.oldVersion);
}

const DownloadResult& DownloadResult::ValidateSuccess(const Action<>& success) const {
    // The blocker is not touched on success; lifting it is left to the caller.
    if (*this == Success) SafeInvoke(success);
    return *this;
}

const DownloadResult& DownloadResult::ValidateFailure(Action<> fail) const {
    if (*this != Failure) return *this;
    // A code without a row, such as 6006, takes the default row but keeps its own number, so the
    // popup is given 6006 and not 6001. The row for DEFAULT_ERROR must therefore stay in the
    // table.
    const auto row = _errors.find(ErrorCode);
    (row != _errors.end() ? row->second : _errors.at(DEFAULT_ERROR))(std::move(fail), ErrorCode);
    return *this;
}

const DownloadResult& DownloadResult::ValidateUpdateTheApp() const {
    if (*this != UpdateTheApp) return *this;
    Popups().ActivateBlocker(false);
    // The button leaves close uncalled, so the popup stays up after the link has been opened.
    Popups().CreateUpdateTheAppPopUp([](const Action<>& /*close*/) {
        const OnlineSettingsValues::Settings& settings = OnlineSettingsValues::current();
        // A default-made Settings supplies the built-in link, handed over beside the one in force.
        // Platforms other than iOS take the Android pair.
        const OnlineSettingsValues::Settings builtIn;
        const bool isIos = Platform::current() == RuntimePlatform::IOS;
        UrlOpener::Open(isIos ? settings.updateAppUrlIos : settings.updateAppUrlAndroid,
                        isIos ? builtIn.updateAppUrlIos : builtIn.updateAppUrlAndroid);
    });
    return *this;
}

const DownloadResult& DownloadResult::ValidateServerRunningOldVersion(Action<> oldVersion) const {
    if (*this != ServerRunningOldVersion) return *this;
    // The caller's action runs before the data is reset, and there is no fade here.
    ShowError({"SERVER_RUNNING_OLD_VERION", "SERVER_RUNNING_OLD_VERION_MESSAGE"}, [oldVersion] {
        SafeInvoke(oldVersion);
        LoadSceneController::instance()->ResetData();
    });
    return *this;
}

const DownloadResult& DownloadResult::ValidateTimeOut(Action<> timeout) const {
    if (*this == TimedOut) OfferRetry({"SERVER_TIMEOUT", "SERVER_TIMEOUT_MESSAGE"}, timeout);
    return *this;
}

const DownloadResult& DownloadResult::ValidateCouldNotConnect(Action<> timeout) const {
    if (*this != CouldNotConnectServer) return *this;
    OfferRetry({"SERVER_COULD_NOT_CONNECT", "SERVER_COULD_NOT_CONNECT_MESSAGE"}, timeout);
    return *this;
}

// Not part of Validate, so a caller that can meet this outcome has to chain it.
const DownloadResult& DownloadResult::ValidateUnusedNewUser(const Action<>& failedExecute) const {
    if (*this != FacebookAccountAttachedToDifferendVexloID) return *this;
    const PopupKeys keys{"AUTHENTICATION_ERROR_TITLE", "AUTHENTICATION_ERROR_ACCOUNT_ALREADY_USED",
                         "AUTHENTICATION_ERROR_ACCOUNT_ALREADY_USED_BUTTON"};
    // Logging out waits for the button, whereas failedExecute below runs while the popup is still
    // up. The login is checked at the press, as it may have ended by then.
    ShowError(keys, [] {
        if (SocialNetworkSdk::instance().isLoggedIn()) SocialNetworkSdk::instance().LogOut();
    });
    SafeInvoke(failedExecute);
    return *this;
}

}  // namespace gorath
