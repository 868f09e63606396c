#pragma once

#include "engine/scene/Component.h"

namespace gorath {

class Grid;
class TouchArea;

/// Points a list's owner to two of its parts.
class ScrollViewHelper : public Component {
public:
    static void Describe(Fields<ScrollViewHelper>& fields);

    Ref<TouchArea> scrollCollider;
    Ref<Grid> scrollGrid;
};

}  // namespace gorath
