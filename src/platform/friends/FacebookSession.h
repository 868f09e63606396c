#pragma once

#include <optional>
#include <string>

#include "base/Action.h"

namespace gorath {

/// What the social-network friend manager reads of the network's SDK and of the player's session,
/// which the social manager keeps.
class FacebookSession {
public:
    struct GraphReply {
        /// Empty when the request failed.
        std::optional<std::string> rawText;
        /// The SDK's text of a failure, when it gave one.
        std::optional<std::string> error;
    };

    virtual ~FacebookSession() = default;

    virtual bool isInitialized() const = 0;
    /// The id of the account of the current access token; empty while nobody is logged in.
    virtual std::optional<std::string> userId() const = 0;
    bool isLoggedIn() const { return userId().has_value(); }
    /// A login dialog is open.
    virtual bool isLoggingIn() const = 0;
    /// From the player's profile; empty until read.
    virtual std::optional<std::string> name() const = 0;
    virtual std::optional<std::string> firstName() const = 0;
    /// A GET of the graph; the callback runs on the main thread.
    virtual void GraphRequest(const std::string& query, Action<const GraphReply&> callback) = 0;
};

}  // namespace gorath
