/*
 * Sizes and moves this object's widget to surround `content` plus its padding, measured in the
 * parent's space.
 */
#include "engine/widgets/Envelope.h"

#include "base/reflect/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetTools.h"

namespace gorath {

void Envelope::Describe(Fields<Envelope>& fields) {
    fields.Base<Component>();
    fields.Add("content", &Envelope::content);
    fields.Add("padding", &Envelope::padding);
}
GORATH_REGISTER(Envelope);

void Envelope::Execute() {
    const Bounds bounds = WidgetBounds(*transform()->parent(), *content);
    // Padding pushes the edges outwards: bounds from -50 to 50 with 10 on both sides give a min of
    // -60 and a size of 120.
    const Vector2 min = Flat(bounds.min()) - Vector2{padding.x, padding.y};
    const Vector2 size = Flat(bounds.max()) + Vector2{padding.z, padding.w} - min;

    Widget& widget = *GetComponent<Widget>();
    widget.SetSize(Math::RoundToInt(size.x), Math::RoundToInt(size.y));
    // The object sits at its pivot, so the position is that fraction of the way across the box.
    // The depth stays.
    const Vector2 position = min + Vector2::Scale(size, FractionOf(widget.pivot));
    transform()->SetLocalPosition({position.x, position.y, transform()->localPosition().z});
}

}  // namespace gorath
