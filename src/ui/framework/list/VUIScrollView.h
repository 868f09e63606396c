#pragma once

#include "engine/widgets/DragScroll.h"

namespace gorath {

class ScrollView;

/// Drags a list view over all of its content, not just over the rows that exist.
class VUIScrollView : public DragScroll {
public:
    static void Describe(Fields<VUIScrollView>& fields);

    Bounds bounds() const override;
    /// A short list that refreshes can be pulled down, but not pushed up.
    void MoveRelative(Vector3 distance) override;

    Ref<ScrollView> scrollView;
};

}  // namespace gorath
