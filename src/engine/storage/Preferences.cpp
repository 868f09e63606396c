#include "engine/storage/Preferences.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>
#include <utility>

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
    // Named after the process, since two copies of the game may share the folder.
    const std::string draft = Format("{0}.{1}.new", path.string(), getpid());
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(draft.c_str(), "wb"),
                                                               std::fclose);
    if (!file || std::fwrite(text.data(), 1, text.size(), file.get()) != text.size() ||
        std::fflush(file.get()) != 0 || fsync(fileno(file.get())) != 0 ||
        std::rename(draft.c_str(), path.c_str()) != 0) {
        const int error = errno;
        std::remove(draft.c_str());
        throw std::system_error(error, std::generic_category(), "Cannot write " + path.string());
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
