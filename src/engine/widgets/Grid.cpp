/*
 * Lays out the active children in lines of equal cells, shifted so that the pivot's point of the
 * occupied lattice meets this object's origin.
 */
#include "engine/widgets/Grid.h"

#include <algorithm>

#include "base/reflect/Fields.h"
#include "engine/scene/Transform.h"

namespace gorath {

void Grid::Describe(Fields<Grid>& fields) {
    fields.Base<Component>();
    fields.Add("axis", &Grid::axis);
    fields.Add("cellSize", &Grid::cellSize);
    fields.Add("maxPerLine", &Grid::maxPerLine);
    fields.Add("pivot", &Grid::pivot);
}
GORATH_REGISTER(Grid);

void Grid::Reposition() {
    std::vector<GameObject*> items = gameObject()->children();
    std::erase_if(items, [](const GameObject* item) { return !item->activeSelf(); });
    if (items.empty()) return;

    const int count = static_cast<int>(items.size());
    // At least one item is left here, so `perLine` is 1 or more and the divisions below are sound.
    const int perLine = maxPerLine > 0 ? std::min(maxPerLine, count) : count;
    const auto offsetOf = [&](int place, int line) {
        const auto [column, row] =
            axis == Axis::Horizontal ? std::pair(place, line) : std::pair(line, place);
        return Vector2{float(column) * cellSize.x, -float(row) * cellSize.y};
    };
    const Vector2 fromTopLeft{FractionOf(pivot).x, 1 - FractionOf(pivot).y};
    // Five items, three to a line in cells of 100, reach (200, -100). A centred pivot makes the
    // origin (100, -50), so the first item lands at (-100, 50).
    const Vector2 origin =
        Vector2::Scale(offsetOf(perLine - 1, (count - 1) / perLine), fromTopLeft);
    for (int i = 0; i < count; ++i) {
        Transform& item = *items[i]->transform();
        const Vector2 position = offsetOf(i % perLine, i / perLine) - origin;
        item.SetLocalPosition({position.x, position.y, item.localPosition().z});
    }
}

void Grid::LateUpdate() {
    Reposition();
    // Enabling the component again asks for another layout.
    SetEnabled(false);
}

}  // namespace gorath
