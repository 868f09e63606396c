#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Action.h"
#include "base/Bytes.h"
#include "base/reflect/Enum.h"
#include "base/time/DateTime.h"
#include "engine/scene/Task.h"

namespace gorath {

GORATH_NAMED_ENUM(CloudServerResult, OK, OutOfDate, Error);

/// One saved item, as every part of the cloud save sees it.
struct ICloudItem {
    using GetBytesFunction = std::function<std::optional<Bytes>(const std::string& name)>;

    /// Empty when the content is not available.
    std::optional<Bytes> GetBytes() const {
        return _getBytesFunction && !name.empty() ? _getBytesFunction(name) : std::nullopt;
    }
    /// False for content that the store has never accepted.
    bool hasRevision() const { return revision && !revision->empty(); }

    std::string name;
    std::optional<std::string> revision;
    DateTime timestamp = DateTime::MinValue.WithKind(DateTimeKind::Utc);
    /// Changed here since that revision.
    bool isModified = false;
    /// The store holds a newer revision.
    bool isOutOfDate = false;
    std::optional<std::string> sourceDescription;
    std::optional<std::string> sourceInstallationId;
    int dataVersion = 0;
    GetBytesFunction _getBytesFunction;
};

using CloudItems = std::vector<ICloudItem>;

/// Gets no items when the call failed or its answer had no list.
using CloudServerCompleteHandler = Action<const std::optional<CloudItems>&, CloudServerResult>;

/// A store of one user's items. Each call answers exactly once, on the main thread.
class ICloudServer {
public:
    virtual ~ICloudServer() = default;

    /// Describes every item.
    virtual TaskHandle ListItems(CloudServerCompleteHandler completeHandler) = 0;
    /// Delivers the items that the caller lacks or holds in another revision.
    virtual TaskHandle UpdateItems(const CloudItems& items,
                                   CloudServerCompleteHandler completeHandler) = 0;
    /// Stores the items if all their revisions are current, and describes every item either way.
    virtual TaskHandle CommitItems(const CloudItems& items,
                                   CloudServerCompleteHandler completeHandler) = 0;
};

}  // namespace gorath
