/*
 * Opens an ok popup about the current match's ancient unit and stands the unit's model in its
 * window once loaded. The text is set at once, while the model comes through callbacks, so the
 * popup has to work without it. The loaded unit is copied below the holder, and the mesh widget
 * then gathers the renderers to draw.
 */
#include "screens/tutorial/TutorialAncientUnitUnlockPopup.h"

#include <utility>

#include "app/GameManager.h"
#include "base/reflect/Fields.h"
#include "battle/presentation/units/model/ModelInfo.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Instantiate.h"
#include "foundation/ExtensionMethods.h"
#include "service/LocalPlayerManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/assets/VAssetManager.h"
#include "ui/framework/mesh/UiMeshRenderer.h"

namespace gorath {

void TutorialAncientUnitUnlockPopup::Describe(Fields<TutorialAncientUnitUnlockPopup>& fields) {
    fields.Base<OkPopup>();
    fields.Add("_modelHolder", &TutorialAncientUnitUnlockPopup::_modelHolder);
    fields.Add("_meshRenderer", &TutorialAncientUnitUnlockPopup::_meshRenderer);
}
GORATH_REGISTER(TutorialAncientUnitUnlockPopup);

void TutorialAncientUnitUnlockPopup::Show(const std::string& title, const std::string& message,
                                          const std::string& closeBtnMessage,
                                          PopupAction hideAction, bool /*scaleIn*/,
                                          ModalState /*modalState*/) {
    OkPopup::Show(title, message, closeBtnMessage, std::move(hideAction), false,
                  ModalState::ModalBlock);
    const AncientUnit ancient = GameManager::TutorialManager().GetAncientUnitIdForCurrentMatch();
    const auto& hero = GameManager::PlayerProfile().Model->SelectedGorath->Gorath;
    // An id below 0 counts as no unit, and the model is requested for a particular hero, so
    // without either nothing is loaded. The popup is already open by now and stays so with its
    // text.
    if (ancient.unitData->ID < 0 || !hero || !hero->gorathData) return;

    // Held by the loading callback and tested there, since the popup may be gone when the model
    // arrives.
    const Ref<TutorialAncientUnitUnlockPopup> self(this);
    VAssetManager::GetAssets([&](VAssetManager& assets) {
        assets.GetGorath3dUnitsAsync(*hero->gorathData, *ancient.unitData, [self](ModelInfo* unit) {
            if (!self || !unit) return;
            // A popup opened again shows only the unit of this opening.
            if (self->_modelObject) Destroy(self->_modelObject->gameObject());
            self->_modelObject = Instantiate(unit, self->_modelHolder->transform().get());
            GameObject& object = *self->_modelObject->gameObject();
            object.SetActive(true);
            object.SetName("AncientUnit");
            ExtensionMethods::SetLayerRecursively(&object, self->_modelHolder->layer());
            if (self->_modelObject->animation) self->_modelObject->animation->Play("idle");
            // Comes after the copy is active below the holder, so that its renderers are there to
            // be gathered.
            if (self->_meshRenderer) self->_meshRenderer->RefreshRenderers(false);
        });
    });
}

}  // namespace gorath
