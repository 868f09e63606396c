/*
 * Puts each model in its pose before the mesh widget above it refreshes its renderers, so the
 * refresh follows whatever the pose changed.
 */
#include "screens/shop/rewards/StillRewardModels.h"

#include "ui/framework/mesh/UiMeshRenderer.h"

namespace gorath {

void StandStill(const std::vector<Ref<MysteryBoxItem>>& models) {
    for (const Ref<MysteryBoxItem>& model : models) {
        if (!model) continue;
        model->SetMode(MysteryBoxItem::Mode::LevelUp, {});
        if (const Ref<UiMeshRenderer> widget = model->GetComponentInParent<UiMeshRenderer>())
            widget->RefreshRenderers(false);
    }
}

}  // namespace gorath
