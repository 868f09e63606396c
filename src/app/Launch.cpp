/*
 * Puts the launch options into effect: the environment and the developer choices go into
 * process-wide state, the room client gets its relay transport, and the first scene is loaded
 * last, so that its code finds all of that in place. Launch calls neither RequireScene nor
 * UseDataDir, so whoever hosts the game runs those checks itself. The problems detected here are
 * thrown as std::runtime_error with a text for the player.
 */
#include "app/Launch.h"

#include <unistd.h>

#include <memory>
#include <stdexcept>

#include "base/FormatError.h"
#include "base/text/Str.h"
#include "engine/room/RelayTransport.h"
#include "engine/room/RoomClient.h"
#include "engine/scene/ContentFiles.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/UserFolders.h"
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
    // An empty name means no choice: the lookup is skipped and DevStartUpData keeps what it holds.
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

void UseDataDir(const std::filesystem::path& folder) {
    // Made absolute so that a later change of working directory cannot move the folder. The root
    // is set first because the check below asks for the data folder under it.
    UserFolders::SetRoot(std::filesystem::absolute(folder));
    if (access(UserFolders::Data().c_str(), W_OK) == 0) return;
    throw std::runtime_error("--data-dir: cannot write in " + folder.string());
}

HostAndPort RelayAddress(const LaunchOptions& options) {
    if (options.relay) return *options.relay;
    const BuildSettings& settings = BuildSettings::current();
    try {
        // Only a FormatError gets the file and key added; other exceptions pass through unchanged.
        return HostAndPort::ParseDestination(settings.relay);
    } catch (const FormatError& error) {
        throw std::runtime_error(settings.relayOrigin + ": \"relay\": " + error.what());
    }
}

void Launch(const LaunchOptions& options) {
    // A bad setting stops the start here, with its line, rather than wherever it is first read.
    BuildSettings::current();
    Globals::SetServerState(options.environment);
    StoreDeveloperChoices(options);
    const HostAndPort relay = RelayAddress(options);
    RoomClient::instance().SetTransport(std::make_unique<RelayTransport>(relay));
    Scenes::LoadNow(options.scene);
}

}  // namespace gorath
