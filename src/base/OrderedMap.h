#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <list>
#include <map>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace gorath {

/// A dictionary that iterates in insertion order, with the interface of `std::map`.
/// As there, iterators and references stay valid until their own entry is erased. `Compare` says
/// which keys are one; the first spelling of a key is the one that is kept.
template <class Key, class Value, class Compare = std::less<>>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;
    using size_type = std::size_t;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> initial) {
        for (const value_type& entry : initial) insert(entry);
    }
    OrderedMap(const OrderedMap& other) {
        for (const value_type& entry : other) insert(entry);
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    auto rbegin() const { return entries.rbegin(); }
    auto rend() const { return entries.rend(); }

    bool empty() const { return entries.empty(); }
    size_type size() const { return entries.size(); }

    template <class K = Key>
    iterator find(const K& key) {
        const auto found = index.find(key);
        return found == index.end() ? end() : found->second;
    }
    template <class K = Key>
    const_iterator find(const K& key) const {
        const auto found = index.find(key);
        return found == index.end() ? end() : const_iterator(found->second);
    }
    template <class K = Key>
    bool contains(const K& key) const {
        return index.contains(key);
    }
    template <class K = Key>
    size_type count(const K& key) const {
        return index.count(key);
    }

    /// Throws `std::out_of_range` for a missing key.
    Value& at(const Key& key) { return index.at(key)->second; }
    const Value& at(const Key& key) const { return index.at(key)->second; }
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    /// Appends an entry unless the key is present; the flag tells whether it did.
    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
        if (const iterator found = find(key); found != end()) return {found, false};
        const iterator added = entries.emplace(end(), std::piecewise_construct, std::tie(key),
                                               std::forward_as_tuple(std::forward<Args>(args)...));
        index.emplace(key, added);
        return {added, true};
    }
    template <class V = Value>
    std::pair<iterator, bool> emplace(const Key& key, V&& value) {
        return try_emplace(key, std::forward<V>(value));
    }
    std::pair<iterator, bool> insert(value_type entry) {
        return try_emplace(entry.first, std::move(entry.second));
    }
    /// A key that is present keeps its place.
    std::pair<iterator, bool> insert_or_assign(const Key& key, Value value) {
        const iterator found = find(key);
        if (found == end()) return try_emplace(key, std::move(value));
        found->second = std::move(value);
        return {found, false};
    }
    /// Appends an entry whose key must be new; throws `std::invalid_argument` otherwise.
    Value& Add(const Key& key, Value value) {
        const auto [entry, added] = try_emplace(key, std::move(value));
        if (!added) throw std::invalid_argument("An entry with the same key already exists");
        return entry->second;
    }

    iterator erase(const_iterator entry) {
        index.erase(entry->first);
        return entries.erase(entry);
    }
    size_type erase(const Key& key) {
        const iterator found = find(key);
        if (found == end()) return 0;
        erase(found);
        return 1;
    }
    void clear() {
        index.clear();
        entries.clear();
    }

    /// Equal maps hold equal entries in the same order.
    friend bool operator==(const OrderedMap& a, const OrderedMap& b) {
        return a.entries == b.entries;
    }

private:
    std::list<value_type> entries;
    std::map<Key, iterator, Compare> index;
};

}  // namespace gorath
