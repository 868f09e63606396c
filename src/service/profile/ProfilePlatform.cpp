// The profile's dealings with the device: the store, the games platform and reminders.
#include "base/Ref.h"
#include "foundation/SafeInvoke.h"
#include "foundation/config/Globals.h"
#include "foundation/storage/SaveGame.h"
#include "foundation/text/Strings.h"
#include "platform/achievements/GooglePlayAchievements.h"
#include "platform/notifications/NotificationsManager.h"
#include "platform/purchases/IAPManager.h"
#include "platform/sdk/GamesPlatformSdk.h"
#include "platform/sdk/Platform.h"
#include "service/LocalPlayerManager.h"

namespace gorath {
namespace {

enum ReminderId { TournamentReminder, DailyChallengeReminder };

// Title and text are looked up when the reminder is scheduled, so a later change of language does
// not alter it until it is scheduled again.
void Remind(DateTime time, const char* titleKey, const char* textKey, ReminderId id) {
    NotificationsManager::ScheduleLocalNotification(time, Strings::Get(titleKey),
                                                    Strings::Get(textKey), id);
}

bool HasGamesPlatform() {
    return Platform::current() == RuntimePlatform::Android;
}

// The flag is saved at once, so it does not depend on some later save of the settings.
void RememberSignIn(bool isSignedIn) {
    SaveGame::LocalSettings().hasLoggedInToGooglePlayGames = isSignedIn;
    SaveGame::instance()->Save(SaveGame::LocalSettings());
}

}  // namespace

// Products are fetched from inside the provider's own callback, so the request cannot run ahead of
// the set-up. The caller is given the result only; the product list is dropped here.
void LocalPlayerManager::InitializeInAps(Action<const DownloadResult&> callback) {
    inAppManager->InitializeProvider([this, callback] {
        FetchProducts([callback](const DownloadResult& result, const ShopProducts&) {
            SafeInvoke(callback, result);
        });
    });
}

void LocalPlayerManager::FetchProducts(Action<const DownloadResult&, const ShopProducts&> callback,
                                       bool bypass) {
    inAppManager->FetchProducts(std::move(callback), bypass);
}

void LocalPlayerManager::Purchase(const std::shared_ptr<ShopProducts::IShopProduct>& shopitem,
                                  PlayerCallback callback) {
    // The model is replaced only on success, and before the event, so listeners already see the
    // new player. The list is announced as changed after a failure as well, and the caller's
    // callback comes last.
    const auto finish = [this, callback](const DownloadResult& result,
                                         const std::shared_ptr<LocalPlayer>& player) {
        if (result == DownloadResult::Success) SetModel(player);
        FireOnProductListChanged();
        SafeInvoke(callback, result, player);
    };
    inAppManager->Purchase(shopitem, finish);
}

void LocalPlayerManager::ResolveUnfinishedPurchases(
    Action<const std::shared_ptr<LocalPlayer>&> callback) {
    // The result is ignored: the product list is announced and the player handed on in either
    // case. The outer Reply wraps this step as it does an ordinary service call.
    const auto finish = [this, callback](const DownloadResult&,
                                         const std::shared_ptr<LocalPlayer>& current) {
        FireOnProductListChanged();
        SafeInvoke(callback, current);
    };
    inAppManager->ResolveUnfinishedPurchases(Reply(finish));
}

std::vector<Purchase> LocalPlayerManager::UnfinishedPurchases() const {
    return inAppManager->UnfinishedPurchases();
}

void LocalPlayerManager::ClearUnfinishedPurchasesFromDisk() {
    inAppManager->ClearSaved();
    // Announced after the clearing, so that a listener asking for UnfinishedPurchases does not get
    // the old list.
    FireOnProductListChanged();
}

// The value given to done means that this call signed the player in. It is false off Android, and
// also when the player was signed in already.
void LocalPlayerManager::LogInToGooglePlayGames(Action<bool> done) {
    GamesPlatformSdk& sdk = GamesPlatformSdk::instance();
    if (!HasGamesPlatform() || sdk.isSignedIn()) return SafeInvoke(done, false);
    sdk.SignIn([self = Ref(this), done](bool success) {
        if (success) {
            // Achievements are brought up to date as soon as a sign-in succeeds, since the player
            // may have made progress while signed out.
            self->UpdateAllGooglePlayAchievements();
            RememberSignIn(true);
        }
        SafeInvoke(done, success);
    });
}

void LocalPlayerManager::LogOutOfGooglePlayGames() {
    GamesPlatformSdk& sdk = GamesPlatformSdk::instance();
    if (!HasGamesPlatform() || !sdk.isSignedIn()) return;
    sdk.SignOut();
    RememberSignIn(false);
}

// Passes totals taken from the profile and not steps since the last call, so it can be repeated
// without counting anything twice.
void LocalPlayerManager::UpdateAllGooglePlayAchievements() const {
    GooglePlayAchievements::UpdatePlayXMatches(Model->TotalMatchesPlayed);
    GooglePlayAchievements::UpdateReachLevelX(CurrentLevel());
    GooglePlayAchievements::UpdateNumberOfSkinsBought(SkinsBought());
}

// Clears the reminders and schedules those still due, so it can be called after each match or
// claim without piling up duplicates. With a local server it returns before clearing.
void LocalPlayerManager::ManageLocalNotifications() const {
    if (Globals::serverState() == Globals::ServerState::LOCAL) return;
    NotificationsManager::ClearLocalNotifications();

    const DateTime end = Model->Tournament.EndDate;
    const TimeSpan notice = GameData()->TimeUntilTournamentFinishedReminder;
    // A reminder is set only if its time is still ahead by the service's clock. With a notice of
    // 24 hours and 30 hours left it is due in 6; with 20 hours left there is none.
    if (end - Server()->ServerTime() > notice) {
        Remind(end - notice, "NOTIFICATION_TOURNAMENT_24_TITLE", "NOTIFICATION_TOURNAMENT_24_TEXT",
               TournamentReminder);
    }
    if (Model->DailyChallenge.state != DailyChallenge::DailyChallengeRewardState::Claimed) {
        // The reminder time is an offset into the current UTC day, turned into local time before
        // the bounds are applied. An offset of 18 hours becomes 20:00 for a player two hours ahead
        // of UTC.
        const DateTime time = DateTime::UtcNow().date() + GameData()->DailyChallengeReminderUTCTime;
        Remind(GameData()->GenerateNotificationTimeBasedonBounds(time.ToLocalTime()),
               "NOTIFICATION_DAILYCHALLENGE_REMINDER_TITLE",
               "NOTIFICATION_DAILYCHALLENGE_REMINDER_TEXT", DailyChallengeReminder);
    }
}

}  // namespace gorath
