/*
 * Passes the bend and the label's offset from its camera to the material at each render of the
 * label. `Start` finds the root and the camera, and `Bend` does nothing while either is missing.
 */
#include "ui/framework/widgets/UIBenderController.h"

#include "base/reflect/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ScreenPlane.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetRoot.h"

namespace gorath {

void UIBenderController::Describe(Fields<UIBenderController>& fields) {
    fields.Base<Component>();
    fields.Add("bend", &UIBenderController::bend);
    fields.Add("bendMaterial", &UIBenderController::bendMaterial);
}
GORATH_REGISTER(UIBenderController);

void UIBenderController::Start() {
    const Ref<Label> label = GetComponent<Label>();
    // A copy of its own, since `_Bend` holds an offset that differs from label to label.
    if (bendMaterial) label->material = bendMaterial->Clone();
    label->onRender.Connect(this, &UIBenderController::Bend);
    if (const auto root = GetComponentInParent<WidgetRoot>()) rootTransform = root->transform();
    if (const auto camera = FindCameraFor(*gameObject())) cameraTransform = camera->transform();
}

void UIBenderController::Bend(const DrawCall& call) {
    if (!rootTransform || !cameraTransform || !call.material) return;
    // Dividing by the root's scale turns world units into interface units: 2 units at a scale of
    // 0.01 make 200.
    const Vector3 offset =
        (transform()->position() - cameraTransform->position()) / rootTransform->localScale().x;
    call.material->SetVector("_Bend", {bend, offset.x, offset.y, 0});
}

}  // namespace gorath
