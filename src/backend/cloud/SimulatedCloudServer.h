#pragma once

#include "backend/cloud/ICloudServer.h"
#include "backend/cloud/ItemFolder.h"
#include "base/OrderedMap.h"

namespace gorath {

/// A cloud store in a folder of this device, for developing without the backend. Its items can be
/// changed directly, to play through what another installation might do.
class SimulatedCloudServer : public ICloudServer {
public:
    static SimulatedCloudServer& instance();

    SimulatedCloudServer();

    TaskHandle ListItems(CloudServerCompleteHandler completeHandler) override;
    TaskHandle UpdateItems(const CloudItems& given,
                           CloudServerCompleteHandler completeHandler) override;
    /// Answers `Error`, and stores nothing, for an item with an unsafe name or without content.
    TaskHandle CommitItems(const CloudItems& given,
                           CloudServerCompleteHandler completeHandler) override;

    void Reload();
    std::optional<ICloudItem> GetItem(const std::string& name) const;
    CloudItems GetItems() const;

    // These log an error for an item that is not there.
    void SetItemTimestamp(const std::string& name, DateTime timestamp);
    void SetItemRevision(const std::string& name, std::optional<std::string> revision);
    void SetItemSourceDescription(const std::string& name,
                                  std::optional<std::string> sourceDescription);
    void SetItemSourceInstallationId(const std::string& name,
                                     std::optional<std::string> sourceInstallationId);
    void SetItemDataVersion(const std::string& name, int dataVersion);
    void SimulateNewRevision(const std::string& name);

    /// Creates or replaces an item.
    void SimulateNewRevision(const std::string& name, const Bytes& bytes,
                             std::optional<std::string> sourceDescription,
                             std::optional<std::string> sourceInstallationId, int dataVersion);

    /// In real seconds.
    float simulatedLatency = 0;
    bool simulateError = false;

private:
    void LoadRepository();
    Task Answer(CloudServerCompleteHandler handler, Action<const CloudServerCompleteHandler&> work);
    CloudServerResult Commit(const CloudItems& given);
    CloudItems StatusList() const;

    void Change(std::string_view operation, const std::string& name,
                const Action<ICloudItem&>& change);
    void Store(ICloudItem item);
    ICloudItem& Remember(ICloudItem item);

    /// The repository folder and, inside it, the folder of metadata files.
    ItemFolder folder;
    /// The repository, in the order in which names were first added. Its items are the same
    /// `ICloudItem` records that the working copy keeps.
    OrderedMap<std::string, ICloudItem> _items;
};

}  // namespace gorath
