/*
 * Holds what the ad providers share: reading their priority and weight from a string, their
 * handler lists, a common host component, and the order in which to try them. Sorting first groups
 * the providers by priority, then draws the order within each group by weight, using the caller's
 * random generator throughout.
 */
#include "platform/ads/VideoAdProvider.h"

#include <algorithm>

#include "base/Log.h"
#include "base/text/Parse.h"
#include "base/text/Str.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"
#include "foundation/singletons/DummyBehaviour.h"

namespace gorath {
namespace {

// Kept by World, so that all providers share the one host.
struct CoroutineHost {
    Ref<Component> _coroutineBehavior;
};

// Only plain digits count once the spaces around them are trimmed, so "-3", "+3" and "1.5" give
// the fallback, as do an empty part and digits that TryParse turns down. Each such case logs the
// caller's error.
int ReadPart(const std::string& part, int fallback, const char* error) {
    const std::string_view digits = Str::Trim(part);
    const bool isDecimal =
        !digits.empty() && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
    const std::optional<int> value = isDecimal ? TryParse<int>(digits) : std::nullopt;
    if (!value) Log::Error(error);
    return value.value_or(fallback);
}

}  // namespace

// The pairs differ only in their list.
#define GORATH_HANDLER_PAIR(Name, list)                               \
    Connection VideoAdProvider::Add##Name##Handler(Handler handler) { \
        return list.Connect(std::move(handler));                      \
    }                                                                 \
    void VideoAdProvider::Remove##Name##Handler(Connection handler) { \
        list.Disconnect(handler);                                     \
    }
// Each line defines both methods of a pair, while the header declares them by hand. A new event
// needs its list and two declarations there and its line here.
GORATH_HANDLER_PAIR(VideoAvailable, _onVideoAvailable)
GORATH_HANDLER_PAIR(VideoUnavailable, _onVideoUnavailable)
GORATH_HANDLER_PAIR(TakeoverBegan, _onTakeoverBegan)
GORATH_HANDLER_PAIR(TakeoverEnded, _onTakeoverEnded)
GORATH_HANDLER_PAIR(VideoWatched, _onVideoWatched)
GORATH_HANDLER_PAIR(CachingTimedOut, _onCachingTimedOut)
#undef GORATH_HANDLER_PAIR

void VideoAdProvider::SetVideoProviderData(const std::string& priorityString, int defaultPriority,
                                           int defaultWeight, int& priority, int& weight) {
    // The defaults go in first, so the early return below leaves both outputs set. "5;20" gives
    // priority 5 and weight 20, "5;x" gives 5 and the default weight with an error logged, and "5"
    // gives both defaults with none. Parts after the second are ignored.
    priority = defaultPriority;
    weight = defaultWeight;
    const std::vector<std::string> parts = Str::Split(priorityString, ";");
    if (parts.size() < 2) return;
    priority =
        ReadPart(parts[0], defaultPriority, "Priority input string is not a sequence of digits");
    weight = ReadPart(parts[1], defaultWeight, "Weight input string is not a sequence of digits");
}

Ref<Component> VideoAdProvider::coroutineBehavior() {
    Ref<Component>& behavior = World::Get<CoroutineHost>()._coroutineBehavior;
    // Made again whenever the kept reference no longer holds a component.
    if (!behavior) {
        // Nothing here lists a scene's objects for anyone to see, and the host draws nothing, so
        // there is no view to hide it from: kept across loads and holding only an empty
        // component, it is as out of the way as it can be.
        const Ref<GameObject> holder = GameObject::Create("VideoAdProviderCoroutineBehavior");
        holder->KeepAcrossLoads();
        behavior = holder->AddComponent<DummyBehaviour>();
    }
    return behavior;
}

std::vector<std::shared_ptr<VideoAdProvider>> VideoAdProvider::SortListUsingTheWeightSystem(
    const std::vector<std::shared_ptr<VideoAdProvider>>& list, RandomGenerator& random) {
    std::vector<std::vector<std::shared_ptr<VideoAdProvider>>> groups;
    for (const auto& provider : list) {
        const int priority = provider->priority();
        if (priority < 1) continue;
        // Priority p goes into group p - 1, and the list grows to the highest priority met.
        // Priorities 1 and 3 make three groups, of which the middle one is empty and adds nothing
        // to the result.
        if (static_cast<int>(groups.size()) < priority) groups.resize(priority);
        groups[priority - 1].push_back(provider);
    }
    std::vector<std::shared_ptr<VideoAdProvider>> sorted;
    for (auto& group : groups) {
        for (auto& provider : OrderListOfSamePriorityByWeight(std::move(group), random)) {
            sorted.push_back(std::move(provider));
        }
    }
    return sorted;
}

std::vector<std::shared_ptr<VideoAdProvider>> VideoAdProvider::OrderListOfSamePriorityByWeight(
    std::vector<std::shared_ptr<VideoAdProvider>> group, RandomGenerator& random) {
    std::vector<std::shared_ptr<VideoAdProvider>> ordered;
    // Each round moves one provider from the group to the result and adds up the weights anew,
    // since the one taken no longer counts. The last provider needs no draw.
    while (group.size() > 1) {
        int total = 0;
        for (const auto& provider : group) {
            total += provider->weight();
            Log::Info("ProviderID: " + provider->id() +
                      " -ProviderWeight: " + std::to_string(provider->weight()) +
                      " -TotalWeight: " + std::to_string(total));
        }
        // Adding 1 keeps the draw above 0, so a provider of weight 0 is not picked while the
        // others' weights can reach it. The lower bound on the total guards the range against
        // negative weights.
        const int drawn = random.Range(0, std::max(total, 0)) + 1;
        Log::Info("Random: " + std::to_string(drawn));
        std::size_t taken = 0;
        // Takes the first provider whose running sum reaches the draw. With weights 3 and 2 the
        // sums are 3 and 5, so a draw of 3 takes the first and a draw of 4 the second.
        for (int sum = 0; taken < group.size(); ++taken) {
            sum += group[taken]->weight();
            if (sum >= drawn) break;
        }
        // No sum reaches the draw when all weights are 0. The first provider is taken then, which
        // leaves such a group in its given order.
        if (taken == group.size()) taken = 0;
        Log::Info("SelectedProvider: " + group[taken]->id());
        ordered.push_back(group[taken]);
        group.erase(group.begin() + static_cast<std::ptrdiff_t>(taken));
    }
    if (!group.empty()) ordered.push_back(group.front());
    return ordered;
}

}  // namespace gorath
