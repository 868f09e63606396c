#pragma once

#include "backend/cloud/ICloudServer.h"

namespace gorath {

enum class ConflictResolution { NotResolved, UsingMine, UsingTheirs, UsingCustom };

/// An item that was changed both here and on the store. It may be resolved at once or frames later,
/// and again until the update takes the resolution.
class ICloudConflict {
public:
    ICloudConflict(ICloudItem mine, ICloudItem theirs)
        : mine(std::move(mine)), theirs(std::move(theirs)) {}

    const std::string& name() const { return mine.name; }
    const std::optional<ICloudItem>& resolution() const { return chosen; }
    ConflictResolution resolveMethod() const { return method; }

    /// The local bytes stay, and the next commit sends them.
    void ResolveUsingMine();
    void ResolveUsingTheirs();
    /// These bytes replace the local ones, and the next commit sends them.
    void ResolveWith(Bytes data);

    const ICloudItem mine;
    const ICloudItem theirs;

private:
    std::optional<ICloudItem> chosen;
    ConflictResolution method = ConflictResolution::NotResolved;
};

}  // namespace gorath
