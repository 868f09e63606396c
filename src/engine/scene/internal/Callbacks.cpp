#include "engine/scene/internal/Callbacks.h"

#include "engine/scene/Component.h"

namespace gorath {
namespace {

// What a component's position in a list is when it has none.
constexpr std::int32_t absent = -1;
constexpr std::int32_t declined = -2;

}  // namespace

void Callbacks::Enter(Component& component) {
    if (component.hasStarted) {
        Enlist(component);
    } else {
        unstarted.emplace_back(&component);
    }
}

void Callbacks::Enlist(Component& component) {
    for (std::size_t list = 0; list < lists.size(); ++list) {
        if (component.listPositions[list] != absent) continue;
        component.listPositions[list] = static_cast<std::int32_t>(lists[list].members.size());
        lists[list].members.push_back(&component);
    }
}

void Callbacks::Leave(Component& component) {
    for (std::size_t list = 0; list < lists.size(); ++list) Remove(component, list);
}

void Callbacks::Decline(Component& component, Callback callback) {
    const auto list = static_cast<std::size_t>(callback);
    Remove(component, list);
    component.listPositions[list] = declined;
}

void Callbacks::Remove(Component& component, std::size_t list) {
    std::int32_t& position = component.listPositions[list];
    if (position < 0) return;
    lists[list].members[position] = nullptr;
    lists[list].hasGaps = true;
    position = absent;
}

void Callbacks::CloseGaps(std::size_t list) {
    if (!std::exchange(lists[list].hasGaps, false)) return;
    std::erase(lists[list].members, nullptr);
    std::int32_t position = 0;
    for (Component* member : lists[list].members) member->listPositions[list] = position++;
}

void Callbacks::RunStarts() {
    // By index: starting one may enable others.
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i];
        if (!component || !component->isRunning || component->hasStarted) continue;
        component->hasStarted = true;
        Enlist(*component);
        RunGuarded(component, [&] { component->Start(); });
    }
    unstarted.clear();
}

void Callbacks::Run(Callback callback) {
    static constexpr std::array methods{&Component::FixedUpdate, &Component::Update,
                                        &Component::LateUpdate, &Component::OnEndOfFrame};
    const auto list = static_cast<std::size_t>(callback);
    const auto method = methods[list];
    RunStarts();
    CloseGaps(list);

    const std::vector<Component*>& members = lists[list].members;
    for (std::size_t i = 0, count = members.size(); i < count; ++i) {
        if (Component* member = members[i]) RunGuarded(member, [&] { (member->*method)(); });
    }
}

template <class Function>
void Callbacks::NotifyActive(Function notify) {
    for (const Ref<Component>& component : FindComponents<Component>()) {
        if (component && component->isAwake) RunGuarded(component, [&] { notify(*component); });
    }
}

void Callbacks::NotifyFocus(bool hasFocus) {
    NotifyActive([&](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void Callbacks::NotifyPause(bool isPaused) {
    NotifyActive([&](Component& component) { component.OnApplicationPause(isPaused); });
}

void Callbacks::NotifyQuit() {
    NotifyActive([](Component& component) { component.OnApplicationQuit(); });
}

}  // namespace gorath
