#include "engine/storage/Preferences.h"

#include <dirent.h>
#include <sys/file.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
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

Json ReadValues(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return Json::Object();
    try {
        return Json::Parse(std::string(std::istreambuf_iterator<char>(file), {})).AsObject();
    } catch (const std::exception& error) {
        Log::Warning(
            Format("Ignoring the damaged preferences in {0}: {1}", path.string(), error.what()));
        return Json::Object();
    }
}

void ReplaceFile(const fs::path& path, std::string_view text) {
    // Two copies of the game may share the folder, and must take turns with the draft.
    const std::unique_ptr<DIR, int (*)(DIR*)> folder(opendir(path.parent_path().c_str()), closedir);
    if (folder) flock(dirfd(folder.get()), LOCK_EX);
    try {
        Files::Replace(path, text);
    } catch (const std::system_error& error) {
        throw std::system_error(error.code(), "Cannot write " + path.string());
    }
}

struct Store {
    void Write() {
        ReplaceFile(path, values.ToString(JsonStyle::Indented));
        written = values;
    }

    fs::path path = UserFolders::Config() / "preferences.json";
    Json values = ReadValues(path);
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
