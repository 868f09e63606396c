#pragma once

#include <cstdint>
#include <string>

#include "base/Tracked.h"
#include "engine/room/RoomClient.h"

namespace gorath::drive {

/// A running hash of every remote call that this peer sends: equal digests mean equal matches.
class CallDigest : public Tracked {
public:
    CallDigest();

    std::string ToString() const;

private:
    void Add(const RoomCall& call);

    std::uint64_t hash = 14695981039346656037u;
};

}  // namespace gorath::drive
