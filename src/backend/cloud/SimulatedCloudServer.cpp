/*
 * Plays the cloud store on the local disk, with a delay and an error that can be switched on. The
 * repository is loaded from metadata files into a map, and calls are answered from that map
 * through `Answer`, which waits, then either fails or runs the work. Stored changes pass through
 * `Store`, which updates the map and then the metadata file; content is written separately
 * beforehand. The setters and `SimulateNewRevision` alter the repository directly, to stage
 * situations such as conflicts for a client.
 */
#include "backend/cloud/SimulatedCloudServer.h"

#include <algorithm>

#include "backend/json/JsonSettings.h"
#include "base/Log.h"
#include "engine/scene/World.h"
#include "foundation/flow/CoroutineUtil.h"
#include "foundation/text/TimeUtility.h"
#include "platform/device/DeviceUtility.h"
#include "platform/sdk/SystemInfo.h"

namespace gorath {
namespace {

constexpr std::string_view REPOSITORY_DIR = ".simulatedcloudserver";
constexpr std::string_view logPrefix = "[SimulatedCloudServer] ";

/// The members of an item that its metadata file holds.
struct MetaData : ICloudItem {
    // The name is left out because the file name supplies it. The two local flags are left out
    // too, since `Remember` resets them.
    static void Describe(Fields<MetaData>& fields) {
        fields.Add("revision", &MetaData::revision);
        fields.Add("timestamp", &MetaData::timestamp);
        fields.Add("sourceDescription", &MetaData::sourceDescription);
        fields.Add("sourceInstallationId", &MetaData::sourceInstallationId);
        fields.Add("dataVersion", &MetaData::dataVersion);
    }
};

// The revision is the timestamp as text, so items stamped with the same time share a revision
// string; revisions are compared per item name.
void Stamp(ICloudItem& item, DateTime time) {
    item.timestamp = time;
    item.revision = TimeUtility::ToJSON(time);
}

}  // namespace

SimulatedCloudServer& SimulatedCloudServer::instance() {
    return World::Get<SimulatedCloudServer>();
}

SimulatedCloudServer::SimulatedCloudServer()
    : folder(std::filesystem::path(DeviceUtility::GetUserDataPath()) / REPOSITORY_DIR) {
    LoadRepository();
}

void SimulatedCloudServer::Reload() {
    LoadRepository();
}

void SimulatedCloudServer::LoadRepository() {
    // Drops what is in memory first, so items whose metadata files are gone do not survive a
    // reload.
    _items.clear();
    folder.ReadMetaData(logPrefix, [this](const std::string& name, std::string_view json) {
        MetaData item = JsonSettings::Deserialize<MetaData>(json);
        item.name = name;
        Remember(item);
    });
}

ICloudItem& SimulatedCloudServer::Remember(ICloudItem item) {
    // These flags describe a client's copy; the store's own copy is current by definition.
    item.isModified = item.isOutOfDate = false;
    if (!item.sourceDescription) item.sourceDescription = SystemInfo::current().deviceName;
    // Captures a copy of the folder, so items handed to clients read their content from disk
    // without depending on this server object.
    item._getBytesFunction = [folder = folder](const std::string& name) {
        return folder.ReadItem(name);
    };
    // Returns a reference to the entry in the map, which `Store` then writes out.
    return _items[item.name] = item;
}

void SimulatedCloudServer::Store(ICloudItem item) {
    // Serialises the remembered item rather than the argument, so the file includes a source
    // description that `Remember` filled in.
    const ICloudItem& stored = Remember(std::move(item));
    folder.WriteMetaData(stored.name, JsonSettings::Serialize(MetaData{stored}));
}

std::optional<ICloudItem> SimulatedCloudServer::GetItem(const std::string& name) const {
    return _items.contains(name) ? std::optional(_items.at(name)) : std::nullopt;
}

CloudItems SimulatedCloudServer::GetItems() const {
    CloudItems all;
    for (const auto& [name, item] : _items) all.push_back(item);
    return all;
}

CloudItems SimulatedCloudServer::StatusList() const {
    CloudItems all = GetItems();
    // Without the function, `GetBytes` returns nothing: a status list describes items but carries
    // no content.
    for (ICloudItem& item : all) item._getBytesFunction = nullptr;
    return all;
}

// Both branches call the handler exactly once, provided that `work` does. The arguments are taken
// by value because the coroutine outlives the call that started it.
Task SimulatedCloudServer::Answer(CloudServerCompleteHandler handler,
                                  Action<const CloudServerCompleteHandler&> work) {
    if (simulatedLatency > 0) co_await RealSeconds(simulatedLatency);
    // Read after the delay, so switching the error on or off during the wait still affects this
    // call.
    if (simulateError) {
        handler(std::nullopt, CloudServerResult::Error);
    } else {
        work(handler);
    }
}

TaskHandle SimulatedCloudServer::ListItems(CloudServerCompleteHandler completeHandler) {
    return CoroutineUtil::StartCoroutine(
        Answer(std::move(completeHandler),
               [this](const auto& reply) { reply(StatusList(), CloudServerResult::OK); }));
}

TaskHandle SimulatedCloudServer::UpdateItems(const CloudItems& given,
                                             CloudServerCompleteHandler completeHandler) {
    // `given` is captured by value, as the caller's list may be gone when the delayed work runs.
    return CoroutineUtil::StartCoroutine(
        Answer(std::move(completeHandler), [this, given](const auto& reply) {
            CloudItems changed = GetItems();
            // Drops what the caller already has in the same revision. If the store holds "a" at r2
            // and "b" at r5, a caller with "a" at r1 gets both, and one with "a" at r2 gets "b"
            // alone. The items keep their read function, so the content can be fetched.
            std::erase_if(changed, [&](const ICloudItem& item) {
                return std::ranges::any_of(given, [&](const ICloudItem& held) {
                    return held.name == item.name && held.revision == item.revision;
                });
            });
            reply(changed, CloudServerResult::OK);
        }));
}

TaskHandle SimulatedCloudServer::CommitItems(const CloudItems& given,
                                             CloudServerCompleteHandler completeHandler) {
    return CoroutineUtil::StartCoroutine(
        Answer(std::move(completeHandler), [this, given](const auto& reply) {
            const CloudServerResult result = Commit(given);
            // A refused commit still returns the list, from which the client learns which items
            // are out of date.
            reply(result == CloudServerResult::Error ? std::nullopt : std::optional(StatusList()),
                  result);
        }));
}

CloudServerResult SimulatedCloudServer::Commit(const CloudItems& given) {
    // A first pass checks every item before anything is written, so one stale or unreadable item
    // refuses the whole commit.
    for (const ICloudItem& item : given) {
        if (!ItemFolder::IsSafeName(item.name) || !item.GetBytes()) return CloudServerResult::Error;
        const std::optional<ICloudItem> stored = GetItem(item.name);
        // For a stored item the revisions must match: r1 against a stored r2 is out of date. For
        // an item not stored, having no revision means it is new, while having one means it has
        // since vanished from the store.
        if (stored ? stored->revision != item.revision : item.hasRevision())
            return CloudServerResult::OutOfDate;
    }
    try {
        // One time for the whole commit, so all its items get the same timestamp and revision.
        const DateTime now = DateTime::UtcNow();
        // Iterates by copy because `Stamp` changes the item and `Store` takes it over.
        for (ICloudItem item : given) {
            // The bytes go first, so that a write that fails leaves no metadata naming an item
            // whose file is missing.
            folder.WriteItem(item.name, item.GetBytes());
            Stamp(item, now);
            Store(std::move(item));
        }
        return CloudServerResult::OK;
    } catch (const std::exception& error) {
        Log::Error(Format("{0}CommitItems: {1}", logPrefix, error.what()));
        return CloudServerResult::Error;
    }
}

// Edits a copy and stores it afterwards, so the map entry and the metadata file both get the
// change. An unknown name is logged and nothing is created.
void SimulatedCloudServer::Change(std::string_view operation, const std::string& name,
                                  const Action<ICloudItem&>& change) {
    std::optional<ICloudItem> item = GetItem(name);
    if (!item)
        return Log::Error(Format("{0}{1}: Item \"{2}\" not found", logPrefix, operation, name));
    change(*item);
    Store(std::move(*item));
}

void SimulatedCloudServer::SetItemTimestamp(const std::string& name, DateTime timestamp) {
    // Leaves the revision alone, so `UpdateItems` does not report the item as changed to a client
    // that holds it.
    Change("SetItemTimestamp", name,
           [&](ICloudItem& item) { item.timestamp = timestamp.ToUniversalTime(); });
}

void SimulatedCloudServer::SetItemRevision(const std::string& name,
                                           std::optional<std::string> revision) {
    // A different revision makes `UpdateItems` deliver the item again and makes commits based on
    // the old one out of date.
    Change("SetItemRevision", name, [&](ICloudItem& item) { item.revision = revision; });
}

void SimulatedCloudServer::SetItemSourceDescription(const std::string& name,
                                                    std::optional<std::string> sourceDescription) {
    // Passing no description stores this device's name, because `Remember` fills the gap.
    Change("SetItemSourceDescription", name,
           [&](ICloudItem& item) { item.sourceDescription = sourceDescription; });
}

void SimulatedCloudServer::SetItemSourceInstallationId(
    const std::string& name, std::optional<std::string> sourceInstallationId) {
    // With the client's own id, a working copy with local changes treats a new revision as its own
    // earlier commit; with another id it raises a conflict.
    Change("SetItemSourceInstallationId", name,
           [&](ICloudItem& item) { item.sourceInstallationId = sourceInstallationId; });
}

void SimulatedCloudServer::SetItemDataVersion(const std::string& name, int dataVersion) {
    // A version above the client's makes its next update stop as incompatible, provided that the
    // item is delivered, which needs a revision the client lacks.
    Change("SetItemDataVersion", name, [&](ICloudItem& item) { item.dataVersion = dataVersion; });
}

void SimulatedCloudServer::SimulateNewRevision(const std::string& name) {
    // Keeps the content and renews the timestamp and revision, as if another client had committed
    // the same bytes.
    Change("SimulateCommitExisting", name,
           [](ICloudItem& item) { Stamp(item, DateTime::UtcNow()); });
}

void SimulatedCloudServer::SimulateNewRevision(const std::string& name, const Bytes& bytes,
                                               std::optional<std::string> sourceDescription,
                                               std::optional<std::string> sourceInstallationId,
                                               int dataVersion) {
    // Raises for an unsafe name before anything is remembered. As in `Commit`, the content is
    // written ahead of the metadata.
    folder.WriteItem(name, bytes);
    // Starts from a fresh item, so an existing one of that name is replaced and none of its old
    // fields carry over.
    ICloudItem item{.name = name,
                    .sourceDescription = std::move(sourceDescription),
                    .sourceInstallationId = std::move(sourceInstallationId),
                    .dataVersion = dataVersion};
    Stamp(item, DateTime::UtcNow());
    Store(std::move(item));
}

}  // namespace gorath
