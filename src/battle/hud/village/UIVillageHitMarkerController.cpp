/*
 * Pops up a hit number slightly too large, lets it settle and shrinks it away after a moment.
 * Between hits the marker is scaled to zero rather than disabled. A new hit may come while one is
 * showing and takes over from it.
 */
#include "battle/hud/village/UIVillageHitMarkerController.h"

#include <algorithm>
#include <string>

#include "base/reflect/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Label.h"
#include "tutorial/CoreGameTutorialController.h"
#include "tutorial/records/TutorialMatchData.h"

namespace gorath {

void UIVillageHitMarkerController::Describe(Fields<UIVillageHitMarkerController>& fields) {
    fields.Base<Component>();
    fields.Add("label", &UIVillageHitMarkerController::label);
}
GORATH_REGISTER(UIVillageHitMarkerController);

void UIVillageHitMarkerController::Init() {
    transform()->SetLocalScale({});
}

void UIVillageHitMarkerController::Activate(int number) {
    const Ref<CoreGameTutorialController> tutorial = CoreGameTutorialController::instance();
    const float emphasis = tutorial->isTutorial() ? tutorial->data->rules.dmgMarkerSize : 1;
    // With an emphasis of 1, a hit of 1 gives scale 0.3, 2 gives 0.6, 3 gives 0.9, and 4 or more
    // the full 1.
    const Vector3 scale = Vector3::one * (emphasis * std::min(float(number) * 0.3f, 1.0f));

    // Without this, the Hide still due from the previous hit would shrink the new number too
    // early.
    CancelCalls();
    Tween::KillAll(transform());
    label->text = std::to_string(number);
    transform()->SetLocalScale(scale * 1.2f);
    Tween::On(transform(), 0.3f).LocalScale(scale).Eased(Ease::BackIn);
    // The emphasis stretches the time as well as the size: at 1 the number settles by 0.3 seconds
    // and starts to shrink at 0.6.
    CallLater("Hide", emphasis * 0.6f, [this] { Hide(); });
}

void UIVillageHitMarkerController::Hide() {
    Tween::On(transform(), 0.1f).LocalScale({}).Eased(Ease::BackIn);
}

}  // namespace gorath
