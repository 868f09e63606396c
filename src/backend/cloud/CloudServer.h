/*
 * Declares a cloud store client built from a base URI and a shared login, whose calls for listing,
 * updating and committing items each report through a completion handler.
 */
#pragma once

#include <memory>

#include "backend/auth/IVexloAuth.h"
#include "backend/cloud/ICloudServer.h"
#include "base/codec/Uri.h"

namespace gorath {

/// The backend's cloud store, reached under the backend login.
class CloudServer : public ICloudServer {
public:
    CloudServer(Uri baseUri, std::shared_ptr<IVexloAuth> vexloAuth)
        : baseUri(std::move(baseUri)), vexloAuth(std::move(vexloAuth)) {}

    TaskHandle ListItems(CloudServerCompleteHandler completeHandler) override;
    TaskHandle UpdateItems(const CloudItems& items,
                           CloudServerCompleteHandler completeHandler) override;
    TaskHandle CommitItems(const CloudItems& items,
                           CloudServerCompleteHandler completeHandler) override;

    // Static, so it logs from its arguments alone; `items` may be empty, as it is for a failed
    // call.
    static void LogResult(std::string_view method, const std::optional<CloudItems>& items,
                          CloudServerResult result);

    Uri baseUri;
    // Shared ownership keeps the login alive for at least as long as this server.
    std::shared_ptr<IVexloAuth> vexloAuth;
    /// In seconds; 0 for the web client's.
    float timeout = 0;
};

}  // namespace gorath
