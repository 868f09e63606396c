// The flows that log the player in to the backend and the social network, and out again.

#include <utility>

#include "app/GameManager.h"
#include "backend/auth/IVexloAuth.h"
#include "foundation/SafeInvoke.h"
#include "foundation/flow/ActionQueue.h"
#include "foundation/text/StringID.h"
#include "foundation/text/Strings.h"
#include "platform/sdk/SocialNetworkSdk.h"
#include "platform/social/SocialManager.h"
#include "ui/framework/UIController.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {
namespace {

// Input stays blocked until HideBlocker, so each way out of a flow has to reach it.
void ShowBlocker(bool withSpinner) {
    UIController::instance()->otherPopupManager->ActivateBlocker(true, withSpinner, withSpinner);
}

void HideBlocker() {
    UIController::instance()->otherPopupManager->ActivateBlocker(false);
}

void ShowError(const char* titleKey, const char* messageKey, const char* buttonKey,
               Action<> afterClosing) {
    UIController::instance()->otherPopupManager->CreateErrorPopUp(
        Strings::Get(titleKey), Strings::Get(messageKey), Strings::Get(buttonKey),
        [afterClosing](Action<> close) {
            // Closed first, so that what follows can put up a popup or blocker of its own.
            close();
            SafeInvoke(afterClosing);
        });
}

void ShowSessionFailure(Action<> afterClosing = {}) {
    ShowError(StringID::FACEBOOK_FAILED_TO_CONNECT_TITLE,
              StringID::FACEBOOK_FAILED_TO_CONNECT_DESCRIPTION,
              StringID::AUTHENTICATION_ERROR_MISSMATCH_BUTTON, std::move(afterClosing));
}

// Logs out through SocialManager, where DropSocialSession calls the SDK directly.
void LogOutIfLoggedIn() {
    if (SocialNetworkSdk::instance().isLoggedIn()) GameManager::SocialManager().FBLogOut();
}

/// After a refused backend login the player did not ask to log out, so the attribution service
/// hears nothing of it.
void DropSocialSession() {
    if (SocialNetworkSdk::instance().isLoggedIn()) SocialNetworkSdk::instance().LogOut();
}

// Tells the player why the login was refused. On a mismatch the session is dropped only when the
// popup closes, while `failedExecute` runs at once, with the popup still to be answered. For an ID
// already taken, `failedExecute` goes along to the validation.
void ShowLoginFailure(VexloAuthError error, const Action<>& failedExecute) {
    if (error == VexloAuthError::FacebookIdMismatch) {
        ShowError(StringID::AUTHENTICATION_ERROR_TITLE, StringID::AUTHENTICATION_ERROR_MISSMATCH,
                  StringID::AUTHENTICATION_ERROR_MISSMATCH_BUTTON, DropSocialSession);
        // Without it, a caller that waits for the login would be left with nothing to press.
        SafeInvoke(failedExecute);
    } else if (error == VexloAuthError::FacebookIdAlreadyTaken) {
        DownloadResult::FacebookAccountAttachedToDifferendVexloID.ValidateUnusedNewUser(
            failedExecute);
    } else {
        DownloadResult::Failure.ValidateFailure(DropSocialSession);
    }
}

}  // namespace

void GameManager::Authenticate(Action<> callback, bool block, Action<> failedExecute) {
    ShowBlocker(block);
    Server->Authenticate([callback, failedExecute](bool success, VexloAuthError error) {
        // Comes before either outcome, since an error popup needs the player's input.
        HideBlocker();
        if (success) return SafeInvoke(callback);
        ShowLoginFailure(error, failedExecute);
    });
}

void GameManager::ManageFacebook(Action<> callback, bool block) {
    ShowBlocker(block);
    social->ManageFacebookSession([callback](bool success) {
        HideBlocker();
        if (success) return SafeInvoke(callback);
        ShowSessionFailure();
    });
}

void GameManager::LoginFacebook(Action<> callback, bool blocker, Action<> failedExecute) {
    // With a session already open, no friends are sent and no blocker appears.
    if (SocialNetworkSdk::instance().isLoggedIn()) return SafeInvoke(callback);

    ActionQueue steps;
    // Without a friend manager the queue holds just the sending of friends.
    if (social->facebookFriendManager)
        steps.AddAction([this, blocker](Action<> done) {
            social->ManageFacebookSession([done, blocker](bool success) {
                if (success) return done();
                // The blocker would keep the player from the popup's button.
                HideBlocker();
                // A failed session does not end the queue: closing the popup puts the blocker back
                // and calls `done`, so the step that sends the friends still follows.
                ShowSessionFailure([done, blocker] {
                    ShowBlocker(blocker);
                    done();
                });
            });
        });
    steps.AddAction([self = Retain(this), failedExecute](Action<> done) {
        // The IDs are read when this step runs, after the session step, not when it is queued.
        self->SendFriends(self->social->FriendIds(), done, failedExecute);
    });
    ShowBlocker(blocker);
    steps.RunSequentially([callback] {
        HideBlocker();
        SafeInvoke(callback);
    });
}

// Works from the service inward: an empty friend list goes out first, then the account is
// detached, and only then does the local session end. Each step starts from the callback of the
// one before, and `callback` comes last.
void GameManager::FacebookLogout(Action<> callback) {
    const auto detach = [self = Retain(this), callback] {
        self->Server->DetachFacebook([callback] {
            LogOutIfLoggedIn();
            SafeInvoke(callback);
        });
    };
    SendFriends({}, detach, nullptr);
}

void GameManager::SendFriends(std::vector<std::string> friendIds, Action<> done,
                              Action<> failedExecute) {
    // Holds copies of the arguments, so the same call can be repeated after this one has returned;
    // each repeat builds a retry of its own.
    const Action<> retry = [=, self = Retain(this)] {
        self->SendFriends(friendIds, done, failedExecute);
    };
    profile->UpdateFacebookFriends(friendIds, [=](const DownloadResult& result, const auto&) {
        result.Validate({.success = done, .retry = retry}).ValidateUnusedNewUser(failedExecute);
    });
}

}  // namespace gorath
