// The working copy's dealings with the store.

#include <algorithm>

#include "backend/InstallationInfo.h"
#include "backend/cloud/CloudWorkingCopy.h"
#include "foundation/SafeInvoke.h"
#include "foundation/flow/CoroutineUtil.h"

namespace gorath {
namespace {

using Item = CloudWorkingCopy::Item;

// What a store call leaves for the coroutine that awaits it. It starts as an error, so a missing
// answer counts as a failure.
struct StoreAnswer {
    std::optional<CloudItems> items;
    CloudServerResult result = CloudServerResult::Error;
};

// The handler shares ownership of the answer, so it has a valid place to write to even if the
// waiting coroutine is gone by then.
CloudServerCompleteHandler Into(const std::shared_ptr<StoreAnswer>& answer) {
    return [answer](const std::optional<CloudItems>& items, CloudServerResult result) {
        *answer = {items, result};
    };
}

// Checks the whole list before the caller acts on any of it, so one bad name rejects the answer
// while the local state is still unchanged.
void RequireSafeNames(const CloudItems& items) {
    for (const ICloudItem& item : items) ItemFolder::RequireSafeName(item.name);
}

bool HasName(const CloudItems& items, const std::string& name) {
    return std::ranges::count(items, name, &ICloudItem::name) > 0;
}

/// Local changes that now stand on that revision of the store's.
Item Rebased(Item mine, std::optional<std::string> revision, int serverDataVersion) {
    // An empty revision means that the store has no such item, and the next commit offers it as
    // new.
    mine.revision = std::move(revision);
    mine.isModified = true;
    mine.isOutOfDate = false;
    mine.serverDataVersion = serverDataVersion;
    return mine;
}

}  // namespace

TaskHandle CloudWorkingCopy::Update(ConflictResolver conflictResolver,
                                    CompleteHandler completeHandler) {
    // The task's first parameter is a `shared_ptr` to this object, held in the coroutine frame, so
    // the working copy lives until the task ends. `shared_from_this` requires that a `shared_ptr`
    // already owns the object. The final `false` marks a call from outside a synchronisation.
    return CoroutineUtil::StartCoroutine(UpdateTask(shared_from_this(), std::move(conflictResolver),
                                                    std::move(completeHandler), false));
}

TaskHandle CloudWorkingCopy::Commit(CompleteHandler completeHandler) {
    return CoroutineUtil::StartCoroutine(
        CommitTask(shared_from_this(), std::move(completeHandler), false));
}

TaskHandle CloudWorkingCopy::Synchronize(ConflictResolver conflictResolver,
                                         CompleteHandler completeHandler) {
    return CoroutineUtil::StartCoroutine(SynchronizeTask(
        shared_from_this(), std::move(conflictResolver), std::move(completeHandler)));
}

void CloudWorkingCopy::Abort() {
    // Copies the running state instead of setting true, so an abort with nothing running cannot
    // stop the next operation. During a commit within a synchronisation, only the second flag is
    // set: the commit finishes and the steps after it are skipped.
    _abortUpdate = _isUpdating;
    _abortSynchronize = _isSynchronizing;
}

Task CloudWorkingCopy::UpdateTask(Self, ConflictResolver resolver, CompleteHandler handler,
                                  bool isNested) {
    bool isSuccess = false;
    // `SynchronizeTask` has already set `_isSynchronizing` when it calls this, so a nested call
    // must bypass the check or it would refuse itself.
    if (isSynchronizing() && !isNested) {
        LogError("Cannot update while another update or commit operation is running.");
    } else if (isIncompatible()) {
        LogError("Cannot update because working copy is incompatible with server data version.");
    } else {
        _isUpdating = true;
        // Catching here guarantees that the flags below are cleared; otherwise a throwing download
        // would block every later operation.
        try {
            co_await Download(resolver, &isSuccess);
        } catch (const std::exception& error) {
            LogError(error.what());
        }
        // Cleared before the handler runs, so that a handler of a standalone update can start the
        // next operation at once.
        _isUpdating = _abortUpdate = false;
    }
    if (!isSuccess) LogError("Update failed");
    SafeInvoke(handler, isSuccess);
}

Task CloudWorkingCopy::Download(ConflictResolver resolver, bool* isSuccess) {
    // Tells the store which revisions are here. Items without one are left out, so if the store
    // has an item of the same name it delivers it and `Sort` can compare the two.
    CloudItems held;
    for (const auto& [name, item] : _items) {
        if (item.hasRevision()) held.push_back(item);
    }
    const auto answer = std::make_shared<StoreAnswer>();
    co_await _cloudServer.UpdateItems(held, Into(answer));
    if (answer->result != CloudServerResult::OK || _abortUpdate) co_return;

    // An answer of OK without a list is treated as no changes, and the update succeeds.
    const Changes changes = Sort(answer->items.value_or(CloudItems()));
    if (changes.isIncompatible) {
        LogError("Aborting update because working copy is not compatible with updated data.");
        co_return;
    }
    if (!changes.conflicts.empty() && resolver) {
        // The resolver gets shared pointers and need not decide at once. The loop below looks
        // again each frame until every conflict has a resolution or the update is aborted.
        resolver(Conflicts(changes.conflicts.begin(), changes.conflicts.end()));
        for (const auto& conflict : changes.conflicts) {
            while (!conflict->resolution() && !_abortUpdate) co_await NextFrame();
        }
    }
    // Checked again after the wait, as an abort also ends the loop. Past this point each conflict
    // has a resolution, which `Apply` dereferences without a test.
    if (!changes.conflicts.empty() && (!resolver || _abortUpdate)) {
        LogError("Aborting update because all conflicts were not solved.");
        co_return;
    }
    // Downloads are written only now, so an update given up earlier leaves the local content as it
    // was.
    Apply(changes);
    *isSuccess = true;
}

// Decides for each delivered item whether to save it, keep the local one or raise a conflict.
// Apart from marking items of a newer data version as out of date, it changes nothing and leaves
// the writing to `Apply`.
CloudWorkingCopy::Changes CloudWorkingCopy::Sort(const CloudItems& answer) {
    RequireSafeNames(answer);
    Changes changes;
    for (const ICloudItem& theirs : answer) {
        const std::optional<Item> mine = GetItem(theirs.name);
        // Comes first, so that content this version cannot read is never downloaded, whatever the
        // local state. With data version 3 here and 4 there, the item is marked and the whole
        // update stops, but the loop goes on to mark any others.
        if (theirs.dataVersion > _dataVersion) {
            MarkOutOfDate(theirs);
            changes.isIncompatible = true;
        } else if (mine && !theirs.hasRevision()) {
            // The store names the item but has no revision of it, so the local content stays and
            // becomes a new, modified item.
            changes.saveList.push_back(Rebased(*mine, std::nullopt, 0));
        } else if (!mine || !mine->isModified) {
            // The `false` is `bytesAreSaved`, which makes `Adopt` fetch and write the store's
            // content.
            changes.saveList.push_back({theirs, theirs.dataVersion, false});
        } else if (theirs.sourceInstallationId == InstallationInfo::id()) {
            // Our own commit, whose answer never arrived.
            changes.saveList.push_back(Rebased(*mine, theirs.revision, theirs.dataVersion));
        } else {
            changes.conflicts.push_back(std::make_shared<Conflict>(*mine, theirs));
        }
    }
    return changes;
}

void CloudWorkingCopy::Apply(const Changes& changes) {
    for (const Item& item : changes.saveList) {
        // `Sort` chose a download because the item was absent or unmodified, so a modified item
        // found here was saved since then and must not be overwritten.
        const bool isDownload = !item.bytesAreSaved;
        if (isDownload && HasItem(item.name) && _items.at(item.name).isModified) {
            // Saved while the conflicts were being resolved: a conflict for the next update.
            MarkOutOfDate(item);
        } else {
            Adopt(item);
        }
    }
    for (const auto& conflict : changes.conflicts) Adopt(*conflict->resolution());
}

Task CloudWorkingCopy::CommitTask(Self, CompleteHandler handler, bool isNested) {
    bool isSuccess = false;
    if (isSynchronizing() && !isNested) {
        LogError("Cannot commit while another update or commit operation is running.");
    } else if (isOutOfDate()) {
        // Refusing here saves a call, as the store would turn down a commit based on an old
        // revision.
        LogError("Cannot commit when working copy is out of date. Update first.");
    } else {
        _isCommitting = true;
        try {
            co_await Upload(&isSuccess);
        } catch (const std::exception& error) {
            LogError(error.what());
        }
        _isCommitting = false;
    }
    if (!isSuccess) LogError("Commit failed");
    SafeInvoke(handler, isSuccess);
}

Task CloudWorkingCopy::Upload(bool* isSuccess) {
    // Taken before the items are collected, so that a save made while the upload runs gets a later
    // timestamp.
    const DateTime startTime = DateTime::UtcNow();
    CloudItems sent;
    for (const auto& [name, item] : _items) {
        if (item.isModified) sent.push_back(item);
    }
    const auto answer = std::make_shared<StoreAnswer>();
    co_await _cloudServer.CommitItems(sent, Into(answer));
    const bool isAccepted = answer->result == CloudServerResult::OK;
    // A commit refused as out of date can still bring the store's list, and reading it marks the
    // items that the next update has to fetch.
    if (answer->items) TakeCommitAnswer(sent, *answer->items, isAccepted, startTime);
    *isSuccess = isAccepted;
}

void CloudWorkingCopy::TakeCommitAnswer(const CloudItems& sent, const CloudItems& answer,
                                        bool isAccepted, DateTime startTime) {
    RequireSafeNames(answer);
    for (const ICloudItem& item : sent) {
        // The store no longer holds it, so the next commit sends it as new.
        if (item.hasRevision() && !HasName(answer, item.name))
            Adopt(Rebased({item}, std::nullopt, 0));
    }
    for (const ICloudItem& theirs : answer) {
        const std::optional<Item> mine = GetItem(theirs.name);
        // Same revision on both sides, so nothing has changed for this item.
        if (mine && mine->revision == theirs.revision) continue;
        if (mine && isAccepted && HasName(sent, theirs.name)) {
            Item committed = Rebased(*mine, theirs.revision, theirs.dataVersion);
            // Overrides the true set by `Rebased`. If the commit started at 12:00:00 and the item
            // was saved again at 12:00:02, it takes the new revision but stays modified, so the
            // later content goes out with the next commit.
            committed.isModified = mine->timestamp > startTime;
            Adopt(std::move(committed));
        } else {
            // Reached by items that are new to this copy, were not sent, or belong to a refused
            // commit.
            MarkOutOfDate(theirs);
            // Only a placeholder for what the store holds: nothing of it was written here.
            if (!mine) _items.at(theirs.name).sourceInstallationId.reset();
        }
    }
}

Task CloudWorkingCopy::SynchronizeTask(Self self, ConflictResolver resolver,
                                       CompleteHandler handler) {
    if (isSynchronizing()) {
        LogError("Cannot synchronize while another update or commit operation is running.");
    } else {
        _isSynchronizing = true;
        // Evaluated afresh before each commit, because the steps in between change both states.
        const auto canCommit = [this] { return !isOutOfDate() && isModified(); };
        const bool commitsFirst = canCommit();
        if (commitsFirst) co_await CommitTask(self, {}, true);
        // After a first commit that leaves nothing out of date, the update is skipped. If an item
        // based on revision A meets B in the store, the commit is refused and marks it, the update
        // raises a conflict, and a resolution that leaves it modified is sent by the second
        // commit.
        if (!_abortSynchronize && (!commitsFirst || isOutOfDate()))
            co_await UpdateTask(self, resolver, {}, true);
        if (!_abortSynchronize && canCommit()) co_await CommitTask(self, {}, true);
        _isSynchronizing = _abortSynchronize = false;
    }
    // Judged by the state of the items, not by the results of the steps, whose handlers are empty.
    SafeInvoke(handler, !isOutOfDate() && !isModified());
}

}  // namespace gorath
