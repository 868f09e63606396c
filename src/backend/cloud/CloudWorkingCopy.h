#pragma once

#include <filesystem>
#include <memory>

#include "backend/cloud/CloudConflict.h"
#include "backend/cloud/ICloudServer.h"
#include "backend/cloud/ItemFolder.h"
#include "base/OrderedMap.h"

namespace gorath {

template <class T>
class Fields;

/// Keeps a user's cloud items as local files and brings them into line with a store. It refuses
/// what a newer data version wrote. Held by `shared_ptr`, which its tasks share; main thread only.
class CloudWorkingCopy : public std::enable_shared_from_this<CloudWorkingCopy> {
public:
    struct Item : ICloudItem {
        /// Lists what the metadata file holds.
        static void Describe(Fields<Item>& fields);

        /// Of the store's revision.
        int serverDataVersion = 0;
        /// False while its content has yet to be written to the folder.
        bool bytesAreSaved = true;
    };

    using CompleteHandler = Action<bool>;
    using Conflicts = std::vector<std::shared_ptr<ICloudConflict>>;
    using ConflictResolver = Action<const Conflicts&>;

    /// `localDir` must exist, and the store must outlive the working copy. `secret` seals the
    /// files. The store is taken by reference, so a working copy without one cannot be made.
    CloudWorkingCopy(int dataVersion, const std::filesystem::path& localDir,
                     ICloudServer& cloudServer, std::string secret);

    bool isSynchronizing() const { return _isUpdating || _isCommitting || _isSynchronizing; }
    /// Of the latest change.
    DateTime timestamp() const;
    bool isModified() const;
    bool isOutOfDate() const;
    bool isIncompatible() const;

    bool HasItem(const std::string& name) const { return _items.contains(name); }
    std::optional<Item> GetItem(const std::string& name) const;
    std::vector<Item> GetItems() const;
    std::optional<Bytes> LoadItem(const std::string& name) const { return folder.ReadItem(name); }
    /// Allowed while an operation runs. Raises when the file cannot be written.
    void SaveItem(const std::string& name, ByteView bytes,
                  std::optional<std::string> sourceDescription = {});
    void Clear();

    /// Downloads what has changed on the store. Without a resolver, a conflict fails the update.
    TaskHandle Update(ConflictResolver conflictResolver, CompleteHandler completeHandler);
    /// Uploads what has changed here.
    TaskHandle Commit(CompleteHandler completeHandler);
    /// Commits, updates and commits again, each as far as needed.
    TaskHandle Synchronize(ConflictResolver conflictResolver, CompleteHandler completeHandler);
    /// Stops an update or a synchronisation at its next step. A commit cannot be stopped.
    void Abort();

private:
    using Self = std::shared_ptr<CloudWorkingCopy>;

    /// What an update has found.
    struct Changes {
        std::vector<Item> saveList;
        Conflicts conflicts;
        bool isIncompatible = false;
    };

    static void LogError(std::string_view message);

    /// The item as this installation holds it, its content being read from the folder.
    Item Localise(Item item) const;
    void Adopt(Item item);
    /// Notes that the store holds `theirs`, which this copy does not have.
    void MarkOutOfDate(const ICloudItem& theirs);

    Task UpdateTask(Self self, ConflictResolver resolver, CompleteHandler handler, bool isNested);
    Task Download(ConflictResolver resolver, bool* isSuccess);
    Changes Sort(const CloudItems& answer);
    void Apply(const Changes& changes);

    Task CommitTask(Self self, CompleteHandler handler, bool isNested);
    Task Upload(bool* isSuccess);
    void TakeCommitAnswer(const CloudItems& sent, const CloudItems& answer, bool isAccepted,
                          DateTime startTime);

    Task SynchronizeTask(Self self, ConflictResolver resolver, CompleteHandler handler);

    ICloudServer& _cloudServer;
    int _dataVersion;
    ItemFolder folder;
    OrderedMap<std::string, Item> _items;

    bool _isUpdating = false;
    bool _isCommitting = false;
    bool _isSynchronizing = false;
    bool _abortUpdate = false;
    bool _abortSynchronize = false;
};

}  // namespace gorath
