#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/EnsureComponent.h"
#include "foundation/SafeInvoke.h"
#include "foundation/flow/Delay.h"

namespace gorath {

class Camera;
class RandomGenerator;
class WidgetRect;
struct Touch;
struct Vector2;

}  // namespace gorath

/// Small helpers that all of the game uses. The waits among them are in flow/Delay.h.
namespace gorath::ExtensionMethods {

using gorath::SafeInvoke;

/// From `min` up to but excluding `max`.
int Range(RandomGenerator& rand, int min, int max);

/// How far the finger moved; on Android, scaled along with time.
Vector2 PlatormSpecificDelta(const Touch& touch);

void SetLayerRecursively(GameObject* object, int layer);

/// Places `a` over `b` on screen, keeping its depth. Each is seen by the camera of its layer.
void CenterOnTransform(Transform* a, const Transform* b);
void CenterOnTransform(Transform* a, const Transform* b, const Camera* camA, const Camera* camB);

/// With `includeChildren` it goes on down every branch of anchored rectangles.
void UpdateAnchors(WidgetRect* rect, bool includeChildren);
/// The same, since anchors keep nothing that would need a reset.
inline void ResetAndUpdateAnchors(WidgetRect* rect, bool includeChildren) {
    UpdateAnchors(rect, includeChildren);
}

/// The line ends with the path of `context`, if there is one.
void LogError(std::string_view msg, const Component* context = nullptr);
void LogWarning(std::string_view msg, const Component* context = nullptr);
void Log(std::string_view msg, const Component* context = nullptr);

template <class T>
Ref<T> GetOrAddComponent(GameObject* object) {
    return EnsureComponent<T>(*Ref(object));
}

/// The first element of each key, in the order of `source`. The result is a list of its own, so
/// reading it twice gives the same elements both times: a sequence that runs dry after one pass
/// only invites a quiet second reading that finds nothing.
template <class T, class KeySelector>
std::vector<T> DistinctBy(const std::vector<T>& source, KeySelector keySelector) {
    std::set<std::decay_t<std::invoke_result_t<KeySelector, const T&>>> seen;
    std::vector<T> distinct;
    for (const T& element : source) {
        if (seen.insert(std::invoke(keySelector, element)).second) distinct.push_back(element);
    }
    return distinct;
}

/// Does nothing unless both places are in the list.
template <class T>
void SwitchPlaces(std::vector<T>& list, int i, int j) {
    if (i < 0 || j < 0 || i >= std::ssize(list) || j >= std::ssize(list)) return;
    std::iter_swap(list.begin() + i, list.begin() + j);
}

}  // namespace gorath::ExtensionMethods
