#include "platform/friends/MultiFriendManager.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/flow/CoroutineUtil.h"

namespace gorath {

MultiFriendManager::MultiFriendManager() : _lastState(state()) {}

MultiFriendManager::~MultiFriendManager() {
    if (!_managers) return;
    for (Member& member : *_managers) Detach(member, true, true);
}

std::vector<MultiFriendManager::Member>::iterator MultiFriendManager::Find(
    const IFriendManager* manager) {
    return std::ranges::find_if(*_managers,
                                [manager](const Member& m) { return m.manager.get() == manager; });
}

void MultiFriendManager::AddManager(std::shared_ptr<IFriendManager> manager) {
    if (Find(manager.get()) != _managers->end()) {
        throw std::logic_error("The friend manager is already a member");
    }
    Member& member = _managers->emplace_back(Member{std::move(manager)});
    Attach(member, !_stateChangedEvent.empty(), !_userChangedEvent.empty());
}

void MultiFriendManager::RemoveManager(const std::shared_ptr<IFriendManager>& manager) {
    const auto found = Find(manager.get());
    if (found == _managers->end()) throw std::logic_error("The friend manager is not a member");
    Detach(*found, true, true);
    _managers->erase(found);
}

void MultiFriendManager::Attach(Member& member, bool forState, bool forUser) {
    const Ref<MultiFriendManager> self(this);
    if (forState && member.state == Connection{}) {
        member.state = member.manager->AddStateChangedHandler(
            [self](IFriendManager&, const FriendManagerStateChangedEventArgs&) {
                if (self) self->OnMemberStateChanged();
            });
    }
    if (forUser && member.user == Connection{}) {
        member.user = member.manager->AddUserChangedHandler(
            [self](IFriendManager&, const FriendManagerUserChangedEventArgs& arguments) {
                if (self) self->OnMemberUserChanged(arguments);
            });
    }
}

void MultiFriendManager::Detach(Member& member, bool forState, bool forUser) {
    if (forState && member.state != Connection{}) {
        member.manager->RemoveStateChangedHandler(std::exchange(member.state, Connection{}));
    }
    if (forUser && member.user != Connection{}) {
        member.manager->RemoveUserChangedHandler(std::exchange(member.user, Connection{}));
    }
}

Connection MultiFriendManager::AddStateChangedHandler(StateChangedHandler handler) {
    if (_stateChangedEvent.empty()) {
        for (Member& member : *_managers) Attach(member, true, false);
    }
    return _stateChangedEvent.Connect(std::move(handler));
}

void MultiFriendManager::RemoveStateChangedHandler(Connection connection) {
    _stateChangedEvent.Disconnect(connection);
    if (!_stateChangedEvent.empty() || !_managers) return;
    for (Member& member : *_managers) Detach(member, true, false);
}

Connection MultiFriendManager::AddUserChangedHandler(UserChangedHandler handler) {
    if (_userChangedEvent.empty()) {
        for (Member& member : *_managers) Attach(member, false, true);
    }
    return _userChangedEvent.Connect(std::move(handler));
}

void MultiFriendManager::RemoveUserChangedHandler(Connection connection) {
    _userChangedEvent.Disconnect(connection);
    if (!_userChangedEvent.empty() || !_managers) return;
    for (Member& member : *_managers) Detach(member, false, true);
}

FriendManagerState MultiFriendManager::state() const {
    using enum FriendManagerState;
    const auto any = [this](FriendManagerState wanted) {
        return std::ranges::any_of(*_managers, [wanted](const Member& member) {
            return member.manager->state() == wanted;
        });
    };
    if (any(Refreshing)) return Refreshing;
    if (any(Ready)) return Ready;
    const bool allUninitialized = std::ranges::all_of(
        *_managers, [](const Member& member) { return member.manager->state() == Uninitialized; });
    return allUninitialized ? Uninitialized : Error;
}

std::optional<FriendManagerError> MultiFriendManager::error() const {
    for (const Member& member : *_managers) {
        if (auto failure = member.manager->error()) return failure;
    }
    return std::nullopt;
}

std::shared_ptr<IUser> MultiFriendManager::localUser() const {
    for (const Member& member : *_managers) {
        if (auto user = member.manager->localUser()) return user;
    }
    return nullptr;
}

// Built afresh from the members on every read, so that it always reflects their present lists,
// as a sequence enumerated lazily would.
std::optional<UserList> MultiFriendManager::friends() const {
    UserList merged;
    for (const Member& member : *_managers) {
        if (const auto list = member.manager->friends()) {
            merged.insert(merged.end(), list->begin(), list->end());
        }
    }
    return merged;
}

int MultiFriendManager::friendCount() const {
    int count = 0;
    for (const Member& member : *_managers) count += member.manager->friendCount();
    return count;
}

void MultiFriendManager::SetDownloadingPaused(bool paused) {
    _downloadingPaused = paused;
    for (const Member& member : *_managers) member.manager->SetDownloadingPaused(paused);
}

bool MultiFriendManager::isDownloadingPortraits() const {
    return std::ranges::any_of(
        *_managers, [](const Member& member) { return member.manager->isDownloadingPortraits(); });
}

bool MultiFriendManager::IsUserOfThisType(const IUser& user) const {
    return GetManagerForUser(user) != nullptr;
}

std::shared_ptr<IFriendManager> MultiFriendManager::GetManagerForUser(const IUser& user) const {
    for (const Member& member : *_managers) {
        if (member.manager->IsUserOfThisType(user)) return member.manager;
    }
    return nullptr;
}

TaskHandle MultiFriendManager::DownloadPortrait(std::shared_ptr<PortraitRequest> request,
                                                Action<PortraitRequest&> completedHandler) {
    const auto owner = request->user ? GetManagerForUser(*request->user) : nullptr;
    if (owner) return owner->DownloadPortrait(std::move(request), std::move(completedHandler));
    request->isDone = true;
    if (completedHandler) completedHandler(*request);
    return {};
}

TaskHandle MultiFriendManager::RefreshPortraits(std::optional<UserList> users) {
    std::vector<TaskWait> waits;
    for (const Member& member : *_managers)
        waits.emplace_back(member.manager->RefreshPortraits(users));
    return CoroutineUtil::WaitForAll(std::move(waits));
}

TaskHandle MultiFriendManager::Refresh() {
    std::vector<TaskWait> waits;
    for (const Member& member : *_managers) waits.emplace_back(member.manager->Refresh());
    return CoroutineUtil::WaitForAll(std::move(waits));
}

void MultiFriendManager::Dispose() {
    if (!_managers) return;
    for (Member& member : *_managers) {
        // Once the list is gone nothing could detach the group's handlers any more, so they leave
        // before the member is disposed.
        Detach(member, true, true);
        member.manager->Dispose();
    }
    _managers.reset();
}

void MultiFriendManager::OnMemberStateChanged() {
    const FriendManagerState folded = state();
    if (folded == _lastState) return;
    const FriendManagerStateChangedEventArgs arguments{_lastState, folded, std::nullopt};
    _lastState = folded;
    _stateChangedEvent(*this, arguments);
}

void MultiFriendManager::OnMemberUserChanged(const FriendManagerUserChangedEventArgs& arguments) {
    if (state() != FriendManagerState::Ready) return;
    // Only a local user's change is checked against the group's own player; any other change,
    // one without a user included, goes on as the member raised it.
    if (arguments.user && arguments.user->isLocalUser()) {
        const auto local = localUser();
        if (!local || local->id() != arguments.user->id()) return;
    }
    _userChangedEvent(*this, arguments);
}

}  // namespace gorath
