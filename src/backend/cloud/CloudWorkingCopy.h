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
/// The folders and the secret (`_localDir`, `_metadataDir`, `_secret`) come from `ItemFolder`.
class CloudWorkingCopy : public std::enable_shared_from_this<CloudWorkingCopy>, private ItemFolder {
public:
    struct Item : ICloudItem {
        /// Of the store's revision.
        int serverDataVersion = 0;
        /// False while its content has yet to be written to the folder.
        bool bytesAreSaved = true;
    };

    /// What an item's metadata file holds.
    struct MetaData {
        static void Describe(Fields<MetaData>& fields);

        std::optional<std::string> revision;
        DateTime timestamp = DateTime::MinValue.WithKind(DateTimeKind::Utc);
        bool isOutOfDate = false;
        bool isModified = false;
        std::optional<std::string> sourceDescription;
        int serverDataVersion = 0;
    };

    /// Made with the local item as `mine` and the store's as `theirs`.
    class Conflict : public ICloudConflict {
    public:
        Conflict(Item mine, ICloudItem theirs)
            : _mine(std::move(mine)), _theirs(std::move(theirs)) {}

        const std::string& name() const override { return _mine.name; }
        const ICloudItem& mine() const override { return _mine; }
        const ICloudItem& theirs() const override { return _theirs; }
        const Item* resolution() const override { return _resolution ? &*_resolution : nullptr; }
        ConflictResolution resolveMethod() const override { return _resolveMethod; }

        void ResolveUsingMine() override;
        void ResolveUsingTheirs() override;
        void ResolveWith(Bytes data) override;

    private:
        /// Local changes on the store's revision.
        Item Rebased() const;

        // A field cannot share its name with the member that reads it, hence the underscores.
        Item _mine;
        ICloudItem _theirs;
        std::optional<Item> _resolution;
        ConflictResolution _resolveMethod = ConflictResolution::NotResolved;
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
    std::optional<Bytes> LoadItem(const std::string& name) const { return ReadItem(name); }
    /// Writes `length` bytes from `offset`, or all the rest for -1. Allowed while an operation
    /// runs. Raises when the range lies outside `bytes` or the file cannot be written.
    void SaveItem(const std::string& name, const Bytes& bytes,
                  std::optional<std::string> sourceDescription = {}, std::size_t offset = 0,
                  std::ptrdiff_t length = -1);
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
        std::vector<std::shared_ptr<Conflict>> conflicts;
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
    OrderedMap<std::string, Item> _items;

    bool _isUpdating = false;
    bool _isCommitting = false;
    bool _isSynchronizing = false;
    bool _abortUpdate = false;
    bool _abortSynchronize = false;
};

}  // namespace gorath
