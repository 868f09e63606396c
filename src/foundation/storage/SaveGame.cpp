#include "foundation/storage/SaveGame.h"

#include <filesystem>

#include "base/Log.h"
#include "engine/scene/World.h"
#include "foundation/SafeInvoke.h"
#include "foundation/config/BuildSettings.h"
#include "foundation/flow/ActionQueue.h"
#include "foundation/flow/ThreadPooling.h"
#include "foundation/storage/FileUtil.h"

namespace gorath {
namespace {

struct Storage {
    std::unique_ptr<SaveGame> store;
    GameSettings settings;
    /// Shared by every store, so that no two file operations ever overlap.
    ActionQueue readWriteQueue;
};

std::string ShortName(const std::type_info& type) {
    const std::string name = TypeName(type);
    return name.substr(name.rfind(':') + 1);
}

/// Runs `work` on a worker when its turn comes. If it throws, that is logged after `failure`; a
/// record that was never written is only noted, after `missing`.
void Queue(Action<> work, std::string failure, Action<> callback, std::string missing = {}) {
    const auto guarded = [work, failure, missing] {
        try {
            work();
        } catch (const FileNotFoundError&) {
            // As on every first start, so neither an error, which would open the console, nor
            // worded like one. A record that stays unwritten is found missing on every load, which
            // is worth telling once.
            Log::InfoOnce("[SaveGame] " + (missing.empty() ? failure : missing) + '.');
        } catch (const std::exception& error) {
            Log::Error("[SaveGame] " + failure + ".\n" + error.what() + " context: ");
        }
    };
    World::Get<Storage>().readWriteQueue.AddAndRunSequentially([guarded, callback](Action<> done) {
        ThreadPooling::QueueUserWorkItem(guarded, [done, callback] {
            done();
            SafeInvoke(callback);
        });
    });
}

}  // namespace

void SaveGame::Init(std::string path, Action<GameSettings&> callback) {
    World::Get<Storage>().store = std::make_unique<SaveGame>(path);
    instance()->Load<GameSettings>([path, callback](std::optional<GameSettings> loaded) {
        LocalSettings() = loaded.value_or(GameSettings{});
        // By now another store may have taken this one's place.
        if (!loaded) SaveGame(path).Save(LocalSettings());
        SafeInvoke(callback, LocalSettings());
    });
}

Ref<SaveGame> SaveGame::instance() {
    return World::Get<Storage>().store.get();
}

GameSettings& SaveGame::LocalSettings() {
    return World::Get<Storage>().settings;
}

const std::string& SaveGame::SECRET() {
    return BuildSettings::current().saveSecret;
}

void SaveGame::QueueWrite(const std::type_info& type, std::string json, Action<> callback) const {
    const std::string name = ShortName(type);
    const auto write = [folder = path, name, json = std::move(json), secret = SECRET()] {
        std::filesystem::create_directories(folder);
        FileUtil::Save(folder + name, AsBytes(json), secret);
    };
    Queue(write, "There was an error when saving " + name, std::move(callback));
}

void SaveGame::QueueRead(const std::type_info& type, Action<const Json&> parse,
                         Action<> callback) const {
    const std::string name = ShortName(type);
    const auto read = [file = path + name, parse = std::move(parse), secret = SECRET()] {
        parse(Json::Parse(AsText(FileUtil::Load(file, secret))));
    };
    Queue(read, "There was an error loading " + name, std::move(callback),
          "No " + name + " has been saved yet");
}

}  // namespace gorath
