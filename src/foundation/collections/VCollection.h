#pragma once

#include <algorithm>
#include <deque>
#include <utility>

namespace gorath {

/// The base of a queue and a stack that answer with `T{}` when empty instead of failing.
template <class T>
class VCollection {
public:
    int Count() const { return static_cast<int>(buffer.size()); }
    bool Contains(const T& item) const { return std::ranges::find(buffer, item) != buffer.end(); }
    void Clear() { buffer.clear(); }
    /// Position 0 holds the oldest entry.
    const T& operator[](int index) const { return buffer.at(index); }

protected:
    VCollection() = default;

    std::deque<T> buffer;
};

template <class T>
class VQueue : public VCollection<T> {
public:
    void Enqueue(T item) { this->buffer.push_back(std::move(item)); }
    T Peek() const { return this->buffer.empty() ? T{} : this->buffer.front(); }

    T Dequeue() {
        T item = Peek();
        if (!this->buffer.empty()) this->buffer.pop_front();
        return item;
    }
};

template <class T>
class VStack : public VCollection<T> {
public:
    void Push(T item) { this->buffer.push_back(std::move(item)); }
    T Peek() const { return this->buffer.empty() ? T{} : this->buffer.back(); }

    T Pop() {
        T item = Peek();
        if (!this->buffer.empty()) this->buffer.pop_back();
        return item;
    }
};

}  // namespace gorath
