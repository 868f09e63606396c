#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Axis.h"

namespace gorath {

/// Puts its active children on a lattice. Enabled, it does so once, late in the frame, and disables
/// itself again.
class Grid : public Component {
public:
    static void Describe(Fields<Grid>& fields);

    void Reposition();

    /// The way in which a line runs: to the right, or down.
    Axis axis = Axis::Horizontal;
    Vector2 cellSize{100, 100};
    /// 0 keeps all in one line.
    int maxPerLine = 0;
    /// The point of the lattice that lies at the object's origin.
    Alignment pivot = Alignment::TopLeft;

private:
    void LateUpdate() override;
};

}  // namespace gorath
