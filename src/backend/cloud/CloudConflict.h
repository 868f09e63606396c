#pragma once

#include "backend/cloud/ICloudServer.h"

namespace gorath {

enum class ConflictResolution { NotResolved, UsingMine, UsingTheirs, UsingCustom };

/// An item that was changed both here and on the store. It may be resolved at once or frames later,
/// and again until the update takes the resolution: the last call wins.
class ICloudConflict {
public:
    virtual ~ICloudConflict() = default;

    virtual const std::string& name() const = 0;
    virtual const ICloudItem& mine() const = 0;
    virtual const ICloudItem& theirs() const = 0;
    /// Null until resolved.
    virtual const ICloudItem* resolution() const = 0;
    virtual ConflictResolution resolveMethod() const = 0;

    /// The local bytes stay, and the next commit sends them on the store's revision.
    virtual void ResolveUsingMine() = 0;
    /// The store's bytes replace the local ones.
    virtual void ResolveUsingTheirs() = 0;
    /// These bytes replace the local ones, and the next commit sends them.
    virtual void ResolveWith(Bytes data) = 0;
};

}  // namespace gorath
