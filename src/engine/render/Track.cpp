#include "engine/render/Track.h"

#include <algorithm>

namespace gorath {

void Track::Record(double time, Vector3 position, float memory) {
    // Forgetting in one go, when there is no room left, keeps the usual call to a single store.
    if (recorded.size() == recorded.capacity()) {
        const auto kept = std::ranges::upper_bound(recorded, time - memory, {}, &Sample::time);
        if (kept != recorded.begin()) recorded.erase(recorded.begin(), kept - 1);
        recorded.reserve(recorded.size() * 2);
    }
    if (!recorded.empty() && recorded.back().time == time) recorded.pop_back();
    recorded.push_back({time, position});
}

Vector3 Track::PositionAt(double time) const {
    const auto after = std::ranges::upper_bound(recorded, time, {}, &Sample::time);
    if (after == recorded.begin()) return recorded.front().position;
    if (after == recorded.end()) return recorded.back().position;
    const Sample& before = *(after - 1);
    const auto share = float((time - before.time) / (after->time - before.time));
    return Vector3::Lerp(before.position, after->position, share);
}

}  // namespace gorath
