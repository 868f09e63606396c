#pragma once

#include <concepts>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/OrderedMap.h"

namespace gorath {

/// Something that is stored under a text of its own choosing.
template <class T>
concept ICustomSerializable = requires(const T& key) {
    { key.GetIdentifier() } -> std::convertible_to<std::string>;
};

/// A dictionary that keeps its keys as text, so that it can be written as a JSON object. Wherever
/// it takes a key, it takes a `TKey` or that key's text. The empty key holds the fallback value.
template <ICustomSerializable TKey, class TValue>
class CustomSerializableDictionary {
public:
    using Entries = OrderedMap<std::string, TValue>;

    struct Key {
        Key(const TKey& key) : text(key.GetIdentifier()) {}
        Key(std::string text) : text(std::move(text)) {}
        Key(const char* text) : text(text) {}

        std::string text;
    };

    static constexpr const char* defautlKey = "";

    /// A fallback equal to `TValue{}` is not stored.
    explicit CustomSerializableDictionary(TValue fallback = {}, Entries entries = {})
        : entries(std::move(entries)) {
        if (fallback != TValue{}) Set(defautlKey, std::move(fallback));
    }

    /// Throws `std::invalid_argument` when the key is there already.
    void Add(const Key& key, TValue value) {
        if (ContainsKey(key)) throw std::invalid_argument("The key exists already: " + key.text);
        Set(key, std::move(value));
    }

    void Set(const Key& key, TValue value) { entries[key.text] = std::move(value); }
    bool Remove(const Key& key) { return entries.erase(key.text) > 0; }
    void Clear() { entries.clear(); }

    int Count() const { return static_cast<int>(entries.size()); }
    bool ContainsKey(const Key& key) const { return entries.contains(key.text); }

    /// Throws `std::out_of_range` for a missing key.
    const TValue& operator[](const Key& key) const { return entries.at(key.text); }

    /// Null for a missing key.
    const TValue* TryGetValue(const Key& key) const {
        const auto found = entries.find(key.text);
        return found == entries.end() ? nullptr : &found->second;
    }

    TValue GetOrFallback(const Key& key) const {
        const TValue* value = TryGetValue(ContainsKey(key) ? key : defautlKey);
        return value ? *value : TValue{};
    }

    bool Contains(const Key& key, const TValue& value) const {
        const TValue* stored = TryGetValue(key);
        return stored && *stored == value;
    }

    /// These include the fallback's entry.
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& [key, value] : entries) keys.push_back(key);
        return keys;
    }

    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        for (const auto& [key, value] : entries) values.push_back(value);
        return values;
    }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    Entries entries;
};

}  // namespace gorath
