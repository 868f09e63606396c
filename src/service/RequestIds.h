#pragma once

#include <string>

#include "base/Action.h"
#include "service/DownloadResult.h"

namespace gorath {

/// Names each request that changes the player, so that the service can tell a repeat from a new
/// request. A request sent again from the Retry button of a time-out or connection popup, with the
/// same operation and arguments, keeps the name that it had: its first sending may have been
/// applied with only the answer lost, and the service answers a name that it has applied without
/// applying it again. Any other request is a new one with a new name.
class RequestIds {
public:
    /// How the online service is told the name.
    static constexpr const char* HEADER = "Idempotency-Key";

    /// The name for a request about to be sent; `request` stands for its operation and arguments.
    static std::string Take(const std::string& request);
    /// Notes the answer to the request of that name: after a time-out or without a connection it
    /// may be repeated.
    static void Answered(const std::string& request, const std::string& id,
                         const DownloadResult& result);
    /// Runs `retry`, whose requests repeat those that were not answered.
    static void Repeat(const Action<>& retry);
};

}  // namespace gorath
