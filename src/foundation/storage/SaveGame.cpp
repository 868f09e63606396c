#include "foundation/storage/SaveGame.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <system_error>

#include "base/Files.h"
#include "base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/SafeInvoke.h"
#include "foundation/config/BuildSettings.h"
#include "foundation/flow/ActionQueue.h"
#include "foundation/flow/ThreadPooling.h"
#include "foundation/storage/FileUtil.h"

namespace gorath {
namespace {

/// Files of records, shared with the workers.
class KeptOut {
public:
    void Add(const std::string& file) {
        const std::scoped_lock lock(mutex);
        files.insert(file);
    }
    bool Contains(const std::string& file) const {
        const std::scoped_lock lock(mutex);
        return files.contains(file);
    }

private:
    mutable std::mutex mutex;
    std::set<std::string> files;
};

struct Storage {
    std::unique_ptr<SaveGame> store;
    GameSettings settings;
    /// Shared by every store, so that no two file operations ever overlap.
    ActionQueue readWriteQueue;
    /// Records found but unreadable, and neither moved aside: writing would lose them.
    std::shared_ptr<KeptOut> keptOut = std::make_shared<KeptOut>();
};

Storage& storage() {
    return World::Get<Storage>();
}

/// For a record that is there but cannot be read: keeps what it holds, out of the way of the
/// defaults that take its place, and throws what was done.
[[noreturn]] void SetAside(KeptOut& keptOut, const std::string& file, const std::string& problem) {
    std::error_code ignored;
    if (std::filesystem::is_regular_file(file, ignored)) {
        try {
            const std::filesystem::path aside = Files::MoveAside(file);
            throw IOError(file + " cannot be read (" + problem + "); moved it to " +
                          aside.string() + ", and went on without it");
        } catch (const std::system_error& error) {
            keptOut.Add(file);
            throw IOError(file + " cannot be read (" + problem + ") nor moved aside (" +
                          error.what() + "); went on without it, and will not write over it");
        }
    }
    keptOut.Add(file);
    throw IOError(file + " cannot be read (" + problem +
                  "); went on without it, and will not write over it");
}

std::string ShortName(const std::type_info& type) {
    const std::string name = TypeName(type);
    return name.substr(name.rfind(':') + 1);
}

/// Runs `work`. If it throws, that is logged after `failure`; a record that was never written is
/// only noted, after `missing`.
void RunLogged(const Action<>& work, const std::string& failure, const std::string& missing) {
    try {
        work();
    } catch (const FileNotFoundError&) {
        // As on every first start, so neither an error, which would open the console, nor worded
        // like one. A record that stays unwritten is found missing on every load, which is worth
        // telling once.
        Log::InfoOnce("[SaveGame] " + (missing.empty() ? failure : missing) + '.');
    } catch (const std::exception& error) {
        SaveGame::LogError(failure + ".\n" + error.what());
    }
}

/// Runs `work` on a worker when its turn comes, as `RunLogged` does.
void Queue(Action<> work, std::string failure, Action<> callback, std::string missing = {}) {
    const auto guarded = [work, failure, missing] { RunLogged(work, failure, missing); };
    storage().readWriteQueue.AddAndRunSequentially([guarded, callback](Action<> done) {
        ThreadPooling::QueueUserWorkItem(guarded, [done, callback] {
            done();
            SafeInvoke(callback);
        });
    });
}

/// The work of one write, on whichever thread. Throws.
void Write(const std::string& folder, const std::string& name, const std::string& json,
           const std::string& secret, KeptOut& keptOut) {
    const std::string file = folder + name;
    if (keptOut.Contains(file))
        throw IOError("Not written over " + file + ", which could not be read");
    std::filesystem::create_directories(folder);
    // Some records hold secrets, such as the receipts of unfinished purchases.
    FileUtil::Save(file, AsBytes(json), secret, {.isPrivate = true});
}

/// The work of one read, on whichever thread. Throws.
void Read(const std::string& file, const Action<const Json&>& parse, const std::string& secret,
          KeptOut& keptOut) {
    try {
        parse(Json::Parse(AsText(FileUtil::Load(file, secret))));
    } catch (const FileNotFoundError&) {
        throw;
    } catch (const FileAccessError& error) {
        // Run as another user, say: nothing is known to be wrong with it, so it stays where it is.
        keptOut.Add(file);
        throw IOError(file + " cannot be read (" + error.what() +
                      "); left it as it is, went on without it, and will not write over it");
    } catch (const std::exception& error) {
        SetAside(keptOut, file, error.what());
    }
}

std::string SavingFailure(const std::string& name) {
    return "There was an error when saving " + name;
}

std::string LoadingFailure(const std::string& name) {
    return "There was an error loading " + name;
}

std::string NeverSaved(const std::string& name) {
    return "No " + name + " has been saved yet";
}

}  // namespace

void SaveGame::Init(std::string path, Action<GameSettings&> callback) {
    storage().store = std::make_unique<SaveGame>(path);
    instance()->Load<GameSettings>([path, callback](std::optional<GameSettings> loaded) {
        LocalSettings() = loaded.value_or(GameSettings{});
        // By now another store may have taken this one's place.
        if (!loaded) SaveGame(path).Save(LocalSettings());
        SafeInvoke(callback, LocalSettings());
    });
}

Ref<SaveGame> SaveGame::instance() {
    return storage().store.get();
}

GameSettings& SaveGame::LocalSettings() {
    return storage().settings;
}

const std::string& SaveGame::SECRET() {
    return BuildSettings::current().saveSecret;
}

void SaveGame::LogError(std::string_view msg, const Component* context) {
    const std::string where = context ? context->gameObject()->path() : "";
    gorath::Log::Error("[SaveGame] " + std::string(msg) + " context: " + where);
}

void SaveGame::LogWarning(std::string_view msg, const Component* context) {
    ExtensionMethods::LogWarning("[SaveGame] " + std::string(msg), context);
}

void SaveGame::Log(std::string_view msg, const Component* context) {
    ExtensionMethods::Log("[SaveGame] " + std::string(msg), context);
}

void SaveGame::QueueWrite(const std::type_info& type, std::string json, Action<> callback) const {
    const std::string name = ShortName(type);
    const auto write = [folder = _path, name, json = std::move(json), secret = SECRET(),
                        keptOut = storage().keptOut] {
        Write(folder, name, json, secret, *keptOut);
    };
    Queue(write, SavingFailure(name), std::move(callback));
}

void SaveGame::QueueRead(const std::type_info& type, Action<const Json&> parse,
                         Action<> callback) const {
    const std::string name = ShortName(type);
    const auto read = [file = _path + name, parse = std::move(parse), secret = SECRET(),
                       keptOut = storage().keptOut] { Read(file, parse, secret, *keptOut); };
    Queue(read, LoadingFailure(name), std::move(callback), NeverSaved(name));
}

void SaveGame::WriteNow(const std::type_info& type, const std::string& json,
                        const std::string& folder) {
    const std::string name = ShortName(type);
    RunLogged([&] { Write(folder, name, json, SECRET(), *storage().keptOut); }, SavingFailure(name),
              {});
}

void SaveGame::ReadNow(const std::type_info& type, const Action<const Json&>& parse,
                       const std::string& folder) {
    const std::string name = ShortName(type);
    RunLogged([&] { Read(folder + name, parse, SECRET(), *storage().keptOut); },
              LoadingFailure(name), NeverSaved(name));
}

}  // namespace gorath
