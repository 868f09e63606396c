#pragma once

#include <cstdint>

namespace gorath {

/// Tells whether a `Tracked` object is still there. Two words, trivially copyable, and safe to keep
/// for ever: the counter that it watches is reused but never freed.
class LifeToken {
public:
    constexpr LifeToken() = default;

    bool isAlive() const { return counter && *counter == generation; }

    bool operator==(const LifeToken&) const = default;

private:
    friend class Tracked;

    std::uint64_t* counter = nullptr;
    std::uint64_t generation = 0;
};

/// Base of everything that a `Ref` can point at or that can own an `Event` connection.
class Tracked {
public:
    Tracked();
    /// A copy is another object, with a life of its own.
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    LifeToken life() const { return token; }

protected:
    /// Ends the life ahead of the destructor, for objects whose memory may be kept a while longer.
    void Expire();

private:
    LifeToken token;
};

}  // namespace gorath
