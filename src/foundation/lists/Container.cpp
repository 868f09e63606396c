/*
 * Makes a row's model from its template, then measures, parents, scales and places it for the list
 * view.
 */
#include "foundation/lists/Container.h"

#include <utility>

#include "base/text/Format.h"
#include "engine/scene/Instantiate.h"
#include "engine/widgets/WidgetTools.h"
#include "foundation/SafeInvoke.h"

namespace gorath {

Container::Container(const GameObject* modelTemplate) : model(Instantiate(modelTemplate)) {}

std::string Container::ToString() const {
    return Format(
               "[Container - #Top: {0} #Bottom: {1}Left: {2} Right:{3} #height: {4} #width:{5}"
               " #dataIndex: {6}# modelType:{7}",
               top, bottom, left, right, height, width, dataIndex, modelType) +
           Format("# Bounds:({0}, {1}) ({2}, {3})# 2DCoordinates:({4}, {5})", bounds.center.x,
                  bounds.center.y, bounds.extents.x, bounds.extents.y, coordinates.x,
                  coordinates.y);
}

// The size is kept when the row is recycled, so a row refilled with content of another size keeps
// its old bounds unless isMeasured is cleared first.
void Container::Measure(bool includeInactive) {
    if (std::exchange(isMeasured, true)) return;
    bounds = WidgetBounds(*modelTransform(), *modelTransform(), includeInactive);
    // Extents reach from the centre to the edge, so extents of 50 by 20 give a row 100 wide and 40
    // high.
    width = 2 * bounds.extents.x;
    height = 2 * bounds.extents.y;
}

void Container::SetParent(Transform* parent) {
    if (std::exchange(isParentSet, true)) return;
    modelTransform()->SetParent(parent);
    // Comes after the parenting, so that the row lies level with its new parent.
    modelTransform()->SetLocalRotation(Quaternion::identity);
}

void Container::SetScale(Vector3 scale) {
    if (!std::exchange(isScaleSet, true)) modelTransform()->SetLocalScale(scale);
}

void Container::SetPosition() {
    modelTransform()->SetLocalPosition(InPlane(coordinates));
    // Called after the move, so a handler finds the model in its new place.
    SafeInvoke(onPositionContainer);
}

}  // namespace gorath
