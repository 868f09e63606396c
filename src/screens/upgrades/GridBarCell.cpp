#include "screens/upgrades/GridBarCell.h"

#include "base/reflect/Fields.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/Widget.h"

namespace gorath {

void GridBarCell::Describe(Fields<GridBarCell>& fields) {
    fields.Base<Component>();
    fields.Add("_widget", &GridBarCell::_widget);
    fields.Add("_background", &GridBarCell::_background);
}
GORATH_REGISTER(GridBarCell);

void GridBarCell::Init(const Widget& uiWidget, int MaxElements) {
    // A bar of no segments is not drawn; one segment then fills it.
    const int width = uiWidget.width() / (MaxElements > 0 ? MaxElements : 1);
    _widget->SetSize(width, uiWidget.height());
    // Sized here rather than by anchors: the list measures the segment before the next layout, so
    // the background is given the segment's size at once and needs no anchor update afterwards.
    _background->SetSize(width, uiWidget.height());
}

void GridBarCell::SetCell(int index, const GridBarCellAdapterObject& overviewObject) {
    // Only the sprite changes: the background keeps the size Init gave it, with no anchors to
    // update.
    _background->SetSpriteName(index < overviewObject.current ? "gauge_full" : "gauge_empty");
}

}  // namespace gorath
