// Celebrates a mixed list of rewards over the main menu, for pictures of every page.

#include <memory>

#include "drive/script/Script.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/meta/MetaGameData.h"
#include "screens/mainmenu/FrontScreen.h"
#include "screens/shop/celebration/MysteryBoxCelebration.h"
#include "service/rewards/RewardItemKinds.h"
#include "ui/framework/UIController.h"
#include "ui/framework/root/GlobalModuleManager.h"

namespace gorath::drive {
namespace {

/// A level reached, gold, a box and tokens; the pages wait for taps on "Blocker".
void Celebrate(Script& script, const Script::Words& /*words*/) {
    const Ref<UIController> root = UIController::instance();
    auto* menu =
        root ? dynamic_cast<FrontScreen*>(root->screenManager->currentScreen.get()) : nullptr;
    if (!menu) throw std::runtime_error("the main menu is not showing");
    auto box = std::make_shared<AncientBoxRewardItem>(1);
    const auto& boxes = InterfaceStaticData::metaGameSettings()->AncientBoxProperties;
    if (boxes.size() > 1) box->property = boxes[1];
    const Ref<MysteryBoxCelebration> celebration =
        root->globalModuleManager->CreateGlobalModule<MysteryBoxCelebration>(
            menu->fancyBackgroundHolder.get());
    celebration->Show([celebration] { celebration->Hide(); },
                      {std::make_shared<LevelUpRewardItem>(7),
                       std::make_shared<CurrencyRewardItem>(GameCurrencyConstants::Gold, 250), box,
                       std::make_shared<CurrencyRewardItem>(GameCurrencyConstants::Token, 3)},
                      true);
    script.StepFrame();
}

const bool isRegistered = Script::Register({
    {"celebrate", Celebrate},
});

}  // namespace
}  // namespace gorath::drive
