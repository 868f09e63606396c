#pragma once

#include <cstdint>
#include <memory>

namespace gorath {

/// Tells the GPU's copy of an asset when the asset has changed, and when it is gone.
/// A copy of an asset is another asset, so it gets an identity of its own.
class Revision {
public:
    Revision() = default;
    Revision(const Revision&) {}
    Revision& operator=(const Revision&) {
        Advance();
        return *this;
    }

    void Advance() { ++*counter; }
    std::uint32_t number() const { return *counter; }
    /// Unique for as long as the returned handle or the asset exists.
    const void* identity() const { return counter.get(); }
    std::weak_ptr<const void> lifetime() const { return counter; }

private:
    std::shared_ptr<std::uint32_t> counter = std::make_shared<std::uint32_t>(1);
};

}  // namespace gorath
