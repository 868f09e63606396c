/*
 * Keeps the start-up options in one map held by the World, from key to an int, a float or a
 * string. The typed getters go through Read and the setters through Write.
 */
#include "devtools/DevStartUpData.h"

#include <map>
#include <utility>
#include <variant>

#include "engine/scene/World.h"

namespace gorath {
namespace {

// The transparent comparison lets a string_view be looked up without building a string.
struct Store : std::map<std::string, std::variant<int, float, std::string>, std::less<>> {};

template <class T>
std::optional<T> Read(std::string_view key) {
    const Store& store = World::Get<Store>();
    const auto entry = store.find(key);
    // The type must match as well: a key written as int 1 reads as float 0, not 1.
    const T* value = entry == store.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? std::optional(*value) : std::nullopt;
}

void Write(std::string_view key, Store::mapped_type value) {
    World::Get<Store>()[std::string(key)] = std::move(value);
}

}  // namespace

bool DevStartUpData::HasKey(std::string_view saveKey) {
    return World::Get<Store>().contains(saveKey);
}

int DevStartUpData::GetInt(std::string_view saveKey) {
    return Read<int>(saveKey).value_or(0);
}

void DevStartUpData::SetInt(std::string_view saveKey, int value) {
    Write(saveKey, value);
}

float DevStartUpData::GetFloat(std::string_view saveKey) {
    return Read<float>(saveKey).value_or(0);
}

void DevStartUpData::SetFloat(std::string_view saveKey, float value) {
    Write(saveKey, value);
}

std::optional<std::string> DevStartUpData::GetString(std::string_view saveKey) {
    return Read<std::string>(saveKey);
}

void DevStartUpData::SetString(std::string_view saveKey, std::string value) {
    Write(saveKey, std::move(value));
}

}  // namespace gorath
