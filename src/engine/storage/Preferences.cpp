#include "engine/storage/Preferences.h"

#include <dirent.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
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
    /// The file could not be read nor moved aside, so it must not be written over.
    bool isKeptOut = false;
};

/// Nothing when the file reads as a table of values, else what is wrong with it.
std::optional<std::string> ProblemWith(const fs::path& path, Json& values) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::string("it cannot be opened: ") + std::strerror(errno);
    try {
        values = Json::Parse(std::string(std::istreambuf_iterator<char>(file), {})).AsObject();
        return std::nullopt;
    } catch (const std::exception& error) {
        return std::string(error.what());
    }
}

Read ReadValues(const fs::path& path) {
    Read read;
    std::error_code error;
    const fs::file_type type = fs::status(path, error).type();
    if (type == fs::file_type::not_found) return read;
    if (error) {
        read.isKeptOut = true;
        Log::Warning(
            Format("Cannot read the preferences in {0} ({1}): started from defaults, and "
                   "this run will not write over them",
                   path.string(), error.message()));
        return read;
    }
    // Something other than a file is left alone: a write fails on it without harming it.
    if (type != fs::file_type::regular) return read;
    const std::optional<std::string> problem = ProblemWith(path, read.values);
    if (!problem) return read;

    // What the file holds (the notification id, the store's records) may yet be repaired by hand,
    // so it is kept rather than written over.
    read.values = Json::Object();
    try {
        const fs::path aside = Files::MoveAside(path);
        Log::Warning(
            Format("Cannot read the preferences in {0} ({1}): moved them to {2}, and started "
                   "from defaults",
                   path.string(), *problem, aside.string()));
    } catch (const std::system_error& error) {
        read.isKeptOut = true;
        Log::Warning(
            Format("Cannot read the preferences in {0} ({1}), nor move them aside ({2}): "
                   "started from defaults, and this run will not write over them",
                   path.string(), *problem, error.what()));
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
