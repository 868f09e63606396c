#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace gorath {

/// Makes a drag-scroll view come to rest with a child in the middle of its window. It sits on the
/// view's object or below it, and chooses among its own object's active children.
class CenterOnChild : public Component {
public:
    static void Describe(Fields<CenterOnChild>& fields);

    /// Springs to the child nearest to where the view would glide.
    void Recenter();
    void CenterOn(const Transform& target);
    Ref<GameObject> centeredObject() const { return centered; }

    float springStrength = 8;
    /// When a child has been chosen, before the spring gets there.
    Event<GameObject*> onCenter;

private:
    void Start() override;

    Ref<GameObject> centered;
};

}  // namespace gorath
