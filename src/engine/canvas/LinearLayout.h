#pragma once

#include <vector>

#include "base/math/Vector4.h"
#include "engine/scene/Component.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Axis.h"

namespace gorath {

class LayoutRect;

/// Keeps the active layout rectangles among its children in a row or a column.
/// It arranges them late in any frame in which one came, went or changed its size.
class LinearLayout : public Component {
public:
    static void Describe(Fields<LinearLayout>& fields);

    void Arrange();
    /// Needed only after changing a field here or the order of the children.
    void MarkDirty() { isDirty = true; }

    /// Rows run to the right, columns downwards.
    Axis axis = Axis::Horizontal;
    float spacing = 0;
    Vector4 padding;  ///< Left, bottom, right, top.
    Alignment alignment = Alignment::Center;
    /// Gives every child an equal share of the room, in place of its own size.
    bool fillsRoom = false;
    /// Makes this rectangle just as large as its content.
    bool fitsContent = false;

private:
    void OnEnable() override { MarkDirty(); }
    void LateUpdate() override;

    std::vector<LayoutRect*> Items() const;
    Vector2 ContentSize(const std::vector<LayoutRect*>& items) const;

    bool isDirty = true;
};

}  // namespace gorath
