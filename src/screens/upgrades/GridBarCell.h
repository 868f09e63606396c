#pragma once

#include "engine/scene/Component.h"

namespace gorath {

class SpriteWidget;
class Widget;

/// One segment of an upgrade's tier bar: full for a tier that the player has, empty otherwise.
class GridBarCell : public Component {
public:
    /// What the whole bar shows.
    struct GridBarCellAdapterObject {
        /// The number of segments.
        int MaxElements = 1;
        int MaxUnlockable = 0;
        /// The number of full segments.
        int current = 0;
    };

    static void Describe(Fields<GridBarCell>& fields);

    /// Makes the segment its share of the bar.
    void Init(const Widget& uiWidget, int MaxElements);
    void SetCell(int index, const GridBarCellAdapterObject& overviewObject);

private:
    Ref<Widget> _widget;
    Ref<SpriteWidget> _background;
};

}  // namespace gorath
