/*
 * Builds the application root's parts and passes each change of design data, server or forced test
 * answer on to those that work with it. Awake records the session's start, lets the tutorial
 * follow the player's model and starts the social SDK if nobody has. GetGameData asks the current
 * server, and a success goes through SetGameData, the one place that hands out new design data.
 * The environment decides the rest: production sends statistics on a pause, and the others draw a
 * version label.
 */
#include "app/GameManager.h"

#include <optional>
#include <string_view>
#include <utility>

#include "app/OnlineSettingsValues.h"
#include "backend/analytics/GameEvents.h"
#include "backend/statistics/Statistics.h"
#include "base/reflect/Fields.h"
#include "engine/debugui/DebugUi.h"
#include "engine/render/Screen.h"
#include "engine/scene/ContentFiles.h"
#include "foundation/SafeInvoke.h"
#include "foundation/config/Globals.h"
#include "foundation/storage/SaveGame.h"
#include "gamedata/GameData.h"
#include "platform/device/DeviceUtility.h"
#include "platform/notifications/NotificationsManager.h"
#include "platform/sdk/SocialNetworkSdk.h"
#include "platform/social/SocialManager.h"
#include "service/DefaultServer.h"
#include "tutorial/TutorialManager.h"

namespace gorath {
namespace {

/// The top-right corner's rectangle that the version is written into, aligned to its top right.
constexpr Vector2 versionLabelSize{200, 50};
/// The screen height that the sizes of the version's look are given for.
constexpr float versionLookHeight = 720;

/// The version's look, from the content, with the interface's plain look where it has none.
const DebugUi::LabelStyle& VersionLabelStyle() {
    // Read once, for the first label; keys that the document lacks keep their defaults.
    static const DebugUi::LabelStyle style = [] {
        DebugUi::LabelStyle look;
        const std::optional<Json> document = ContentFiles::ReadJson("devtools/version_label");
        if (!document) return look;
        const auto read = [&](std::string_view key, auto& field) {
            if (const Json* value = document->Find(key)) ReadJson(field, *value);
        };
        read("font", look.font);
        read("size", look.size);
        read("color", look.color);
        read("outlineColor", look.outlineColor);
        read("outline", look.outline);
        read("margin", look.margin);
        return look;
    }();
    return style;
}

// Staging counts too: like live, it sends statistics and shows no version label.
bool IsProduction() {
    using enum Globals::ServerState;
    return Globals::serverState() == LIVE || Globals::serverState() == STAGING;
}

void RecordSessionStart() {
    GameSettings& settings = SaveGame::LocalSettings();
    settings.sessionStart = DateTime::Now();
    // MinValue stands for an install time not yet set, so the first run gives both the same moment
    // and later ones leave it alone.
    if (settings.installDateTime == DateTime::MinValue)
        settings.installDateTime = settings.sessionStart;
    if (const Ref<SaveGame> store = SaveGame::instance()) store->Save(settings);
}

}  // namespace

GORATH_REGISTER(GameManager);

// Starts with an empty data object, not a null pointer. The `gorath::` is needed because members
// of the same names hide the types.
GameManager::GameManager()
    : GameData(std::make_shared<gorath::GameData>()),
      Server(std::make_shared<DefaultServer>()),
      social(std::make_unique<gorath::SocialManager>()),
      profile(std::make_unique<LocalPlayerManager>()),
      tutorial(std::make_unique<gorath::TutorialManager>()),
      notifications(std::make_unique<gorath::NotificationsManager>()) {}

// Defined here, where the managers' types are complete; the header only declares them, and
// unique_ptr needs the whole type to delete.
GameManager::~GameManager() = default;

void GameManager::Awake() {
    RecordSessionStart();
    profile->OnModelChanged.Connect(tutorial.get(), &gorath::TutorialManager::SetLocalPlayer);
    DebugUi::pass().Connect(this, &GameManager::DrawVersionLabel);
    SocialNetworkSdk& sdk = SocialNetworkSdk::instance();
    if (!sdk.isInitialized()) {
        sdk.Init([self = Retain(this)] { self->social->FBInitCallback(); },
                 [self = Retain(this)](bool shown) { self->social->FBOnHide(shown); });
    }
}

void GameManager::SetGameData(std::shared_ptr<gorath::GameData> gameData) {
    GameData = std::move(gameData);
    // The parameter has been moved from, so the rest reads the member.
    gorath::GameData::SetCurrent(GameData);
    Server->SetGamedata(GameData);
    profile->SetGameData(GameData);
    tutorial->SetGameData(GameData);
}

// A new adapter has missed what the old one was told, so it gets the forced answer and the design
// data again. The forced answer is set before the profile and the notifications receive the
// adapter.
void GameManager::SetServerAdapter(std::shared_ptr<IServerAdapter> server) {
    Server = std::move(server);
    Server->SetTestDownloadResult(_testResult);
    profile->SetServer(Server);
    notifications->Init(Server);
    Server->SetGamedata(GameData);
}

void GameManager::SetTestResult(const DownloadResult& result) {
    _testResult = result;
    Server->SetTestDownloadResult(result);
}

void GameManager::GetGameData(GameDataCallback callback) {
    Server->GetGameSettings(
        [self = Retain(this), callback](const DownloadResult& result, const auto& received) {
            // Installed before the callback runs, so the callback finds the server, profile and
            // tutorial already on the new data.
            if (result == DownloadResult::Success) self->SetGameData(received);
            SafeInvoke(callback, result, self->GameData);
        });
}

void GameManager::OnApplicationPause(bool isPaused) {
    GameEvents::LogSessionEvent(!isPaused);
    // A desktop build never runs inside an editor, so only the environment and the settings'
    // presence decide whether the statistics go out.
    if (!isPaused || !IsProduction() || !OnlineSettingsValues::instance()->onlineSettings) return;
    // The run may never resume, so this is the last chance.
    const OnlineSettingsValues::Settings& settings = OnlineSettingsValues::current();
    Statistics::Send(float(settings.statisticsMaximumSendTime),
                     float(settings.statisticsRequestTimeWindow));
}

void GameManager::DrawVersionLabel() {
    if (IsProduction()) return;
    // A copy, since scaling the shared look in place would add up from one drawing to the next. A
    // screen height of 1080 gives a scale of 1.5.
    DebugUi::LabelStyle style = VersionLabelStyle();
    const float scale = Screen::size().y / versionLookHeight;
    style.size *= scale;
    style.outline *= scale;
    style.margin = style.margin * scale;
    DebugUi::Label(
        {Screen::size().x - versionLabelSize.x, 0, versionLabelSize.x, versionLabelSize.y},
        "v" + DeviceUtility::GetBundleVersion() + " " + EnumName(Globals::serverState()),
        Alignment::TopRight, style);
}

}  // namespace gorath
