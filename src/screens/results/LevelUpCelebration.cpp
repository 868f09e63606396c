/*
 * Shows the given rewards in a newly created MysteryBoxCelebration module, whose end callback
 * leads back to the caller.
 */
#include "screens/results/LevelUpCelebration.h"

#include "screens/shop/celebration/MysteryBoxCelebration.h"
#include "ui/framework/UIController.h"

namespace gorath {

void LevelUpCelebration::Show(GameObject* parent, const RewardItems& items, const Action<>& done) {
    const Ref<MysteryBoxCelebration> celebration =
        UIController::instance()->globalModuleManager->CreateGlobalModule<MysteryBoxCelebration>(
            parent);
    celebration->Show(
        [celebration, done] {
            // Hiding comes first, so whatever `done` opens doesn't start under the celebration.
            if (celebration) celebration->Hide();
            if (done) done();
        },
        items, false);
}

}  // namespace gorath
