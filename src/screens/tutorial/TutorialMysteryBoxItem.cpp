/*
 * Fills a mystery box frame with a tutorial reward, either a spell's icon or a running 3D unit.
 * The type of the reward's item picks the branch, and the art arrives through asset requests whose
 * callbacks finish the frame. OnShow's own callback is invoked on the paths that have nothing to
 * show as well, so that whoever waits for the frame can go on.
 */
#include "screens/tutorial/TutorialMysteryBoxItem.h"

#include <memory>
#include <utility>

#include "app/GameManager.h"
#include "base/reflect/Fields.h"
#include "battle/presentation/units/model/ModelInfo.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/SafeInvoke.h"
#include "gamedata/spells/SpellData.h"
#include "gamedata/units/UnitData.h"
#include "service/LocalPlayerManager.h"
#include "service/rewards/RewardItemKinds.h"
#include "ui/framework/assets/UIOrbIconController.h"
#include "ui/framework/assets/VAssetManager.h"
#include "ui/framework/mesh/UiMeshRenderer.h"

namespace gorath {

void TutorialMysteryBoxItem::Describe(Fields<TutorialMysteryBoxItem>& fields) {
    fields.Base<MysteryBoxItem>();
    fields.Add("sprite", &TutorialMysteryBoxItem::sprite);
    fields.Add("uiMeshrenderer", &TutorialMysteryBoxItem::uiMeshrenderer);
}
GORATH_REGISTER(TutorialMysteryBoxItem);

void TutorialMysteryBoxItem::OnShow(const Wrapper& wrapper, Action<> callback) {
    // The cast gives null both for an empty rewardItem and for a reward of another kind, so one
    // test covers the two.
    const auto* reward = dynamic_cast<const TutorialRewardItem*>(wrapper.rewardItem.get());
    if (!reward || !reward->item) return SafeInvoke(callback);
    if (instance) Destroy(instance->gameObject());
    instance = nullptr;

    // The asset callbacks may come after this item is gone. They test this reference before
    // touching the item, which a bare this would not allow.
    const Ref<TutorialMysteryBoxItem> self(this);
    const std::shared_ptr<IOrbData> orb = reward->item;
    const auto spell = std::dynamic_pointer_cast<SpellData>(orb);
    const auto unit = std::dynamic_pointer_cast<UnitData>(orb);
    const auto& hero = GameManager::PlayerProfile().Model->SelectedGorath->Gorath;
    VAssetManager::GetAssets([&](VAssetManager& assets) {
        if (spell) {
            // The spell switches the frame over before its icon has been fetched, whereas a unit
            // does so only once its model is there.
            sprite->gameObject()->SetActive(true);
            holder->SetActive(false);
            assets.GetSpellIconsAsync([self, spell, callback](UIOrbIconController* icons) {
                if (self && icons) self->sprite->sprite = icons->GetSprite(spell->orbID());
                SafeInvoke(callback);
            });
            return;
        }
        // The model is requested for a pair, the selected hero's data and the unit, so lacking
        // either one leaves the frame without a unit.
        if (!unit || !hero || !hero->gorathData) return SafeInvoke(callback);
        assets.GetGorath3dUnitsAsync(*hero->gorathData, *unit, [self, callback](ModelInfo* model) {
            if (self && model) {
                // The reward shown last is the only one on the frame.
                if (self->instance) Destroy(self->instance->gameObject());
                self->instance = Instantiate(model, self->holder->transform().get());
                GameObject& object = *self->instance->gameObject();
                object.SetActive(true);
                // The whole tree is given the holder's layer, since a model's child objects carry
                // layers of their own.
                ExtensionMethods::SetLayerRecursively(&object, self->holder->layer());
                if (self->instance->animation) self->instance->animation->Play("run");
                self->sprite->gameObject()->SetActive(false);
                self->holder->SetActive(true);
            }
            // The callback can run code that destroys this item or its unit, which is why both are
            // tested again after it.
            SafeInvoke(callback);
            // Taken over at once rather than at the widget's next frame, so that the unit draws in
            // the widget's place, clipping and tint from its first frame.
            if (!self || !self->instance) return;
            if (!self->uiMeshrenderer)
                self->uiMeshrenderer = self->GetComponentInParent<UiMeshRenderer>();
            if (self->uiMeshrenderer) self->uiMeshrenderer->RefreshRenderers(false);
        });
    });
}

}  // namespace gorath
