/*
 * Sets a localized title when initialised and, on request, fetches the icon of the hero's selected
 * skin through the asset manager. The icon arrives through a callback, which sets the sprite and
 * then tells the caller.
 */
#include "screens/results/GameOverBanner.h"

#include "base/reflect/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteWidget.h"
#include "foundation/SafeInvoke.h"
#include "foundation/text/Strings.h"
#include "gamedata/heroes/GorathSelection.h"
#include "ui/framework/assets/UIOrbIconController.h"
#include "ui/framework/assets/VAssetManager.h"

namespace gorath {

void GameOverBanner::Describe(Fields<GameOverBanner>& fields) {
    fields.Base<GlobalUIModule>();
    fields.Add("StringID_Banner", &GameOverBanner::StringID_Banner);
    fields.Add("banner_state_Lbl", &GameOverBanner::banner_state_Lbl);
    fields.Add("icon", &GameOverBanner::icon);
}
GORATH_REGISTER(GameOverBanner);

void GameOverBanner::Init() {
    GlobalUIModule::Init();
    banner_state_Lbl->text = Strings::Get(StringID_Banner);
}

void GameOverBanner::CreateGorathIcon(const GorathSelection& gorath, Action<> callback) {
    // The skin's number and the icon's handle are copied into the answer, which then needs neither
    // the selection nor the banner itself.
    const int skinId = gorath.SelectedSkinInfo->skin->skinID;
    const Ref<SpriteWidget> target = icon;
    VAssetManager::GetAssets([&](VAssetManager& assets) {
        assets.GetGorathIconAsync(
            *gorath.Gorath->gorathData, [target, skinId, callback](UIOrbIconController* icons) {
                // Without an icon set the sprite is cleared. If the target is gone it is skipped,
                // but the callback still runs, so a waiting caller is not held up.
                if (target) target->sprite = icons ? icons->GetGorathSkinSprite(skinId) : nullptr;
                SafeInvoke(callback);
            });
    });
}

}  // namespace gorath
