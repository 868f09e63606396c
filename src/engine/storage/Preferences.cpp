#include "engine/storage/Preferences.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

#include "base/Files.h"
#include "base/Log.h"
#include "base/json/Json.h"
#include "base/math/Math.h"
#include "base/text/Format.h"
#include "engine/scene/World.h"
#include "engine/storage/UserFolders.h"

namespace gorath {
namespace {

namespace fs = std::filesystem;

struct Read {
    Json values = Json::Object();
    /// The file is there and stays, unread: a write would lose what it holds.
    bool isKeptOut = false;
};

/// The file's bytes; nothing when the system will not open or read it, and then its reason in
/// `refusal`. Such a file may be perfectly sound, as when another user owns it.
std::optional<std::string> BytesOf(const fs::path& path, std::string& refusal) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        refusal = std::strerror(errno);
        return std::nullopt;
    }
    std::string bytes;
    char buffer[8192];
    ssize_t got = 0;
    for (;;) {
        got = read(file, buffer, sizeof buffer);
        if (got > 0) {
            bytes.append(buffer, static_cast<std::size_t>(got));
        } else if (got == 0 || errno != EINTR) {
            break;
        }
    }
    const int readError = errno;
    close(file);
    if (got < 0) {
        refusal = std::strerror(readError);
        return std::nullopt;
    }
    return bytes;
}

/// For a file that is there but that the system keeps from this run: nothing is known to be
/// wrong with it, so it stays where it is, and no write of this run takes its place.
Read LeftAlone(const fs::path& path, const std::string& reason) {
    Read read;
    read.isKeptOut = true;
    Log::Warning(
        Format("{0} cannot be read ({1}); left it as it is, went on without it, and will "
               "not write over it",
               path.string(), reason));
    return read;
}

Read ReadValues(const fs::path& path) {
    Read read;
    std::error_code error;
    const fs::file_type type = fs::status(path, error).type();
    if (type == fs::file_type::not_found) return read;
    if (error) return LeftAlone(path, error.message());
    // Something other than a file is left alone: a write fails on it without harming it.
    if (type != fs::file_type::regular) return read;
    std::string refusal;
    const std::optional<std::string> bytes = BytesOf(path, refusal);
    if (!bytes) return LeftAlone(path, refusal);
    std::string problem;
    try {
        read.values = Json::Parse(*bytes).AsObject();
        return read;
    } catch (const std::exception& damage) {
        problem = damage.what();
    }

    // What the file holds (the notification id, the store's records) may yet be repaired by hand,
    // so it is kept rather than written over.
    read.values = Json::Object();
    try {
        const fs::path aside = Files::MoveAside(path);
        Log::Warning(
            Format("Cannot read the preferences in {0} ({1}): moved them to {2}, and started "
                   "from defaults",
                   path.string(), problem, aside.string()));
    } catch (const std::system_error& failure) {
        read.isKeptOut = true;
        Log::Warning(
            Format("Cannot read the preferences in {0} ({1}), nor move them aside ({2}): "
                   "started from defaults, and this run will not write over them",
                   path.string(), problem, failure.what()));
    }
    return read;
}

void ReplaceFile(const fs::path& path, std::string_view text) {
    // Two copies of the game may share the folder, and must take turns with the draft.
    const std::unique_ptr<DIR, int (*)(DIR*)> folder(opendir(path.parent_path().c_str()), closedir);
    if (folder) flock(dirfd(folder.get()), LOCK_EX);
    try {
        // It holds the push token, among others.
        Files::Replace(path, text, true);
    } catch (const std::system_error& error) {
        throw std::system_error(error.code(), "Cannot write " + path.string());
    }
}

struct Store {
    void Write() {
        if (!read.isKeptOut) ReplaceFile(path, values.ToString(JsonStyle::Indented));
        written = values;
    }

    fs::path path = UserFolders::Config() / "preferences.json";
    Read read = ReadValues(path);
    Json values = read.values;
    Json written = values;
};

Json& Values() {
    return World::Get<Store>().values;
}

const Json* Find(std::string_view key, Json::Kind kind) {
    const Json* value = Values().Find(key);
    return value && value->kind() == kind ? value : nullptr;
}

void SaveOrLog() {
    try {
        Preferences::Save();
    } catch (const std::system_error& error) {
        Log::Error(error.what());
    }
}

void Set(std::string_view key, Json value) {
    Values()[key] = std::move(value);
    SaveOrLog();
}

}  // namespace

bool Preferences::HasKey(std::string_view key) {
    return Values().Find(key) != nullptr;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Json* value = Find(key, Json::Kind::Text);
    return value ? value->AsText() : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const Json* value = Find(key, Json::Kind::Integer);
    return value ? Math::ToInt(value->AsNumber()) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const Json* value = Find(key, Json::Kind::Real);
    return value ? static_cast<float>(value->AsNumber()) : fallback;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::DeleteKey(std::string_view key) {
    Values().Remove(key);
    SaveOrLog();
}

void Preferences::DeleteAll() {
    Values() = Json::Object();
    SaveOrLog();
}

void Preferences::Save() {
    if (Store& store = World::Get<Store>(); store.values != store.written) store.Write();
}

}  // namespace gorath
