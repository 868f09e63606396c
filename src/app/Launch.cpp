#include "app/Launch.h"

#include <memory>
#include <stdexcept>

#include "base/text/Str.h"
#include "engine/room/RelayTransport.h"
#include "engine/room/RoomClient.h"
#include "engine/scene/ContentFiles.h"
#include "engine/scene/Scenes.h"
#include "foundation/config/BuildSettings.h"
#include "gamedata/StaticDataManager.h"

namespace gorath {
namespace {

int HeroID(const std::string& name) {
    const auto designData = StaticDataManager::ReadBuiltIn();
    for (const auto& hero : designData->goraths) {
        if (Str::ToLower(hero->referenceName) == Str::ToLower(name)) return hero->ID;
    }
    throw std::runtime_error("no hero is called " + name + " (see --help)");
}

void StoreDeveloperChoices(const LaunchOptions& options) {
    DevStartUpData::SetStartUpMode(options.start);
    DevStartUpData::SetOpponent(options.opponent);
    if (!options.hero.empty()) DevStartUpData::SetLocalGorath(HeroID(options.hero));
    if (!options.enemyHero.empty()) DevStartUpData::SetRemoteGorath(HeroID(options.enemyHero));
    if (options.difficulty) DevStartUpData::SetAIDifficulty(*options.difficulty);
}

}  // namespace

void RequireScene(const std::string& name) {
    if (ContentFiles::Exists("scenes/" + name + ".json")) return;
    throw std::runtime_error("The content in " + ContentFiles::root().string() +
                             " is missing or has no scene \"" + name + '"');
}

void Launch(const LaunchOptions& options) {
    Globals::SetServerState(options.environment);
    StoreDeveloperChoices(options);
    const HostAndPort relay =
        options.relay ? *options.relay : HostAndPort::Parse(BuildSettings::current().relay);
    RoomClient::instance().SetTransport(std::make_unique<RelayTransport>(relay));
    Scenes::LoadNow(options.scene);
}

}  // namespace gorath
