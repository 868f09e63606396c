#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/singletons/Monoton.h"
#include "service/IServerAdapter.h"
#include "service/LocalPlayerManager.h"

namespace gorath {

class NotificationsManager;
class SocialManager;
class TutorialManager;

/// The application root. For the whole run it owns the design data, the game service and the
/// player's profile, and keeps everything that depends on them in step.
class GameManager : public Monoton<GameManager> {
public:
    /// Seconds that the search for an online opponent may take.
    static constexpr float TIME_LEFT_GAME_START = 9;
    /// The root's object is called by the root's own name.
    static constexpr const char* singletonObjectName = "GameManager";

    GameManager();
    ~GameManager() override;

    static LocalPlayerManager& PlayerProfile() { return *instance()->profile; }
    static gorath::TutorialManager& TutorialManager() { return *instance()->tutorial; }
    static gorath::SocialManager& SocialManager() { return *instance()->social; }
    static gorath::NotificationsManager& NotificationsManager() {
        return *instance()->notifications;
    }

    /// Does nothing: asking for the instance has made the root.
    void Init() {}

    void SetGameData(std::shared_ptr<gorath::GameData> gameData);
    void SetServerAdapter(std::shared_ptr<IServerAdapter> server);
    /// Installs what the service sends. After a failure, the callback gets the previous data.
    void GetGameData(GameDataCallback callback);
    void GetAiInfo(AiCallback callback) { Server->GetAiInfo(std::move(callback)); }

    /// What a developer forces every service call to answer; it passes to each new adapter.
    const DownloadResult& TestResult() const { return _testResult; }
    void SetTestResult(const DownloadResult& result);

    // The login flows. Each blocks input meanwhile, with a spinner if asked, and on failure shows
    // a popup in place of calling back.
    void Authenticate(Action<> callback, bool block, Action<> failedExecute = {});
    /// Opens or refreshes the session with the social network.
    void ManageFacebook(Action<> callback, bool block);
    /// Opens the session, and tells the service of the player's friends.
    void LoginFacebook(Action<> callback, bool blocker, Action<> failedExecute = {});
    void FacebookLogout(Action<> callback);

    /// Empty until the design data has been loaded.
    std::shared_ptr<gorath::GameData> GameData;
    /// A `DefaultServer` until start-up has chosen the real one.
    std::shared_ptr<IServerAdapter> Server;

private:
    void Awake() override;
    void OnApplicationPause(bool isPaused) override;

    void DrawVersionLabel();
    void SendFriends(std::vector<std::string> friendIds, Action<> done, Action<> failedExecute);

    DownloadResult _testResult = DownloadResult::Success;
    std::unique_ptr<gorath::SocialManager> social;
    std::unique_ptr<LocalPlayerManager> profile;
    std::unique_ptr<gorath::TutorialManager> tutorial;
    std::unique_ptr<gorath::NotificationsManager> notifications;
};

}  // namespace gorath
