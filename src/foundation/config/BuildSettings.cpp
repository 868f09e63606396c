#include "foundation/config/BuildSettings.h"

#include <filesystem>

#include "base/Log.h"
#include "base/reflect/Fields.h"
#include "engine/scene/ContentFiles.h"
#include "engine/scene/World.h"
#include "engine/storage/UserFolders.h"
#include "foundation/storage/FileUtil.h"

namespace gorath {
namespace {

BuildSettings Overridden(BuildSettings settings, const Json& changes) {
    ReadContext strict;
    strict.isStrict = true;
    ReadJson(settings, changes, strict);
    return settings;
}

}  // namespace

void BuildSettings::GameService::Describe(Fields<GameService>& fields) {
    fields.Add("production", &GameService::production);
    fields.Add("staging", &GameService::staging);
    fields.Add("development", &GameService::development);
    fields.Add("externalTest", &GameService::externalTest);
    fields.Add("internalTest", &GameService::internalTest);
}

void BuildSettings::Describe(Fields<BuildSettings>& fields) {
    fields.Add("gameService", &BuildSettings::gameService);
    fields.Add("statistics", &BuildSettings::statistics);
    fields.Add("testStatistics", &BuildSettings::testStatistics);
    fields.Add("pushNotifications", &BuildSettings::pushNotifications);
    fields.Add("itemManager", &BuildSettings::itemManager);
    fields.Add("onlineSettings", &BuildSettings::onlineSettings);
    fields.Add("login", &BuildSettings::login);
    fields.Add("relay", &BuildSettings::relay);
    fields.Add("balancingToolUrl", &BuildSettings::balancingToolUrl);
    fields.Add("saveSecret", &BuildSettings::saveSecret);
    fields.Add("attributionDevKey", &BuildSettings::attributionDevKey);
    fields.Add("analyticsApiKey", &BuildSettings::analyticsApiKey);
    fields.Add("analyticsAdSpace", &BuildSettings::analyticsAdSpace);
    fields.Add("outgoingPacketDataFile", &BuildSettings::outgoingPacketDataFile);
    fields.Add("incomingPacketDataFile", &BuildSettings::incomingPacketDataFile);
}

const BuildSettings& BuildSettings::current() {
    struct Loaded {
        BuildSettings settings = Load();
    };
    return World::Get<Loaded>().settings;
}

BuildSettings BuildSettings::Load() {
    const std::optional<Json> document = ContentFiles::ReadJson("config/settings");
    if (!document) throw FileNotFoundError("The content has no config/settings");
    BuildSettings shipped = Overridden({}, *document);
    shipped.relayOrigin = (ContentFiles::root() / "config/settings").string();

    const std::filesystem::path file = UserFolders::Config() / "settings.json";
    try {
        const Json changes = Json::Parse(AsText(FileUtil::ReadAllBytes(file)));
        BuildSettings changed = Overridden(shipped, changes);
        if (changes.isObject() && changes.Find("relay")) changed.relayOrigin = file.string();
        return changed;
    } catch (const FileNotFoundError&) {
        return shipped;
    } catch (const std::exception& error) {
        Log::Error("[BuildSettings] Ignoring " + file.string() + ": " + error.what());
        return shipped;
    }
}

}  // namespace gorath
