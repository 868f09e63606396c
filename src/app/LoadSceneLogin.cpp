// The start-up's login: the player's profile, with the backend and the social network.

#include <utility>

#include "app/GameManager.h"
#include "app/LoadSceneController.h"
#include "app/OnlineSettingsValues.h"
#include "app/load/LoadScreen.h"
#include "app/load/LoginModule.h"
#include "base/Log.h"
#include "engine/host/Handheld.h"
#include "engine/scene/Resources.h"
#include "foundation/SafeInvoke.h"
#include "foundation/config/Globals.h"
#include "foundation/text/StringID.h"
#include "foundation/text/Strings.h"
#include "platform/consent/AgeGateManager.h"
#include "platform/sdk/SocialNetworkSdk.h"
#include "service/DownloadResult.h"
#include "ui/framework/UIController.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {
namespace {

constexpr float fadeSeconds = 0.5f;

OtherPopUpManager& popups() {
    return *UIController::instance()->otherPopupManager;
}

bool IsLoggedInToSocialNetwork() {
    return SocialNetworkSdk::instance().isLoggedIn();
}

/// Loads the player's profile behind the blocker, then runs the continuation.
void LoadUser(Action<> continuation) {
    // Each attempt raises the blocker again, retries included, and only the success branch takes
    // it down, so it stays up between a failed attempt and the next.
    popups().ActivateBlocker(true, false, false);
    // The retry re-enters with the same continuation, which therefore runs only after an attempt
    // that succeeds.
    const Action<> retry = [continuation] { LoadUser(continuation); };
    GameManager::PlayerProfile().LoadUser([=](const DownloadResult& result, const auto&) {
        result.Validate({.success =
                             [continuation] {
                                 popups().ActivateBlocker(false);
                                 SafeInvoke(continuation);
                             },
                         .retry = retry});
    });
}

}  // namespace

void LoadSceneController::Authenticating(Action<> done, Print print) {
    print(Strings::Get(StringID::LOADSCENE_AUTHENTICATING));
    // An underage player gets the profile directly, with neither the login choice nor any call to
    // the social network.
    if (AgeGateManager::IsUnderage()) return LoadUser(done);
    TryToLoginToFacebook(done, LoadUser);
}

// With a known login it authenticates without asking; otherwise it shows the login module and
// leaves the rest to LoginChoiceMade. Both ways load the profile through loadUser before the
// social network is told to the service.
void LoadSceneController::TryToLoginToFacebook(Action<> done, Action<Action<>> loadUser) {
    if (alreadyLoggedIn) {
        const auto afterLogin = [self = Retain(this), done, loadUser] {
            loadUser([self, done] {
                // Without a session there is nothing to link, so the step ends here.
                if (!IsLoggedInToSocialNetwork()) return done();
                GameManager::instance()->LoginFacebook(
                    [self, done] {
                        self->alreadyLoggedIn = true;
                        done();
                    },
                    false);
            });
        };
        // A stored login that the backend refuses leaves the player the choice of a first start.
        const auto fallBack = [self = Retain(this), done, loadUser] {
            // Must be cleared before the call below, which would otherwise take this same branch
            // and try the refused login again without end.
            self->alreadyLoggedIn = false;
            self->TryToLoginToFacebook(done, loadUser);
        };
        return GameManager::instance()->Authenticate(afterLogin, false, fallBack);
    }
    UIController::instance()->screenManager->PushScreen<LoadScreen>(
        [self = Retain(this), done, loadUser](LoadScreen* screen) {
            // From here the loader's progress and messages go to this new screen. The separate
            // reference lets the callback below reach the same screen even if loadScreen has
            // changed by then.
            self->loadScreen = screen;
            const Ref<LoadScreen> held = screen;
            screen->Activate<LoginModule>([self, held, done, loadUser] {
                held->Get<LoginModule>()->SetUp(
                    [self, done, loadUser] { self->LoginChoiceMade(done, loadUser); });
            });
        });
}

// The steps run strictly one after another: authenticate, load the profile, link the social
// network if there is a session, then finish. A refusal at the first or third resets the module so
// that the player can choose again.
void LoadSceneController::LoginChoiceMade(Action<> done, Action<Action<>> loadUser) {
    const auto resetChoice = [self = Retain(this)] {
        if (self->loadScreen) self->loadScreen->Get<LoginModule>()->Reset();
    };
    GameManager::instance()->Authenticate(
        [self = Retain(this), done, loadUser, resetChoice] {
            loadUser([self, done, resetChoice] {
                // A guest has no session with the social network to tell the service of.
                if (!IsLoggedInToSocialNetwork()) return self->FinishFirstLogin(done);
                GameManager::instance()->LoginFacebook(
                    [self, done] { self->FinishFirstLogin(done); }, false, resetChoice);
            });
        },
        false, resetChoice);
}

void LoadSceneController::FinishFirstLogin(Action<> done) {
    // Lets a later Authenticating, such as after ResetData, skip the login choice.
    alreadyLoggedIn = true;
    const auto covered = [self = Retain(this), done](Action<> uncover) {
        // Kept for RunFlash at the end of the list; while it is set, FlashEffect does not fade a
        // second time.
        self->Flash = std::move(uncover);
        const auto carryOn = [done] {
            // Runs under the cover, so the player does not see the screens go. The stack is
            // cleared first, so that what only its screens used can be released next.
            UIController::instance()->ClearStack(true);
            Resources::ReleaseUnused();
            done();
        };
        // The local environment goes on at once. Elsewhere carryOn is handed to the movie, so the
        // list waits for the movie's callback.
        if (Globals::serverState() == Globals::ServerState::LOCAL) return carryOn();
        Handheld::PlayFullScreenMovie(OnlineSettingsValues::current().cdnCinematicUrl, Color::black,
                                      true, carryOn);
    };
    popups().FadeUI(fadeSeconds, covered, Color{0, 0, 0, 0}, {},
                    Strings::Get(StringID::FADE_LOADING));
}

}  // namespace gorath
