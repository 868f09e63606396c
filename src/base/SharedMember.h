#pragma once

#include <memory>
#include <utility>

namespace gorath {

/// A member that holds an object that others may hold too: copying it shares the object, and
/// assigning a value puts a new object in its place without touching the one that was shared.
/// Reads and writes reach the shared object; a list or a table is used as if it were the member.
template <class T>
class SharedMember {
public:
    /// A fresh object of its own.
    SharedMember() : object(std::make_shared<T>()) {}
    explicit SharedMember(T value) : object(std::make_shared<T>(std::move(value))) {}
    /// Shares that object, which must exist.
    explicit SharedMember(std::shared_ptr<T> shared) : object(std::move(shared)) {}

    SharedMember& operator=(T value) {
        object = std::make_shared<T>(std::move(value));
        return *this;
    }

    T& operator*() const { return *object; }
    T* operator->() const { return object.get(); }
    operator T&() const { return *object; }
    const std::shared_ptr<T>& shared() const { return object; }

    auto begin() const { return object->begin(); }
    auto end() const { return object->end(); }
    auto size() const { return object->size(); }
    bool empty() const { return object->empty(); }
    decltype(auto) front() const { return object->front(); }
    decltype(auto) back() const { return object->back(); }
    template <class Key>
    decltype(auto) operator[](Key&& key) const {
        return (*object)[std::forward<Key>(key)];
    }
    template <class Key>
    decltype(auto) at(const Key& key) const {
        return object->at(key);
    }
    template <class Key>
    bool contains(const Key& key) const {
        return object->contains(key);
    }
    void clear() const { object->clear(); }
    template <class List = T>
    void push_back(typename List::value_type value) const {
        object->push_back(std::move(value));
    }
    template <class... Arguments>
    decltype(auto) emplace_back(Arguments&&... arguments) const {
        return object->emplace_back(std::forward<Arguments>(arguments)...);
    }

private:
    std::shared_ptr<T> object;
};

}  // namespace gorath
