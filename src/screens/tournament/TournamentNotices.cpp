/*
 * Shows the notices for the start and the end of a tournament, both built on OkPopup with a
 * backdrop made in Init. Each Show hands over to the base first, then plays its sound; the end
 * notice goes on to ShowCup when there is a reward. The cup is loaded through callbacks, so it may
 * appear after the popup itself.
 */
#include "screens/tournament/TournamentNotices.h"

#include "base/reflect/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetTools.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/sound/GorathAudioManager.h"
#include "screens/shop/rewards/MysteryBoxItem.h"
#include "service/rewards/RewardItemKinds.h"
#include "ui/framework/assets/UIMappings.h"
#include "ui/framework/assets/VAssetManager.h"
#include "ui/framework/mesh/UiMeshRenderer.h"
#include "ui/framework/root/UIScreen.h"
#include "ui/framework/splashes/Splash.h"

namespace gorath {

void TournamentStartPopup::Describe(Fields<TournamentStartPopup>& fields) {
    fields.Base<OkPopup>();
    fields.Add("_cloudsHolder", &TournamentStartPopup::_cloudsHolder);
}
GORATH_REGISTER(TournamentStartPopup);

void TournamentStartPopup::Init() {
    OkPopup::Init();
    // The menu's own sky is laid out for the whole screen, its islets at fixed places; behind a
    // notice's window they would fall outside it, so the notice takes the sky made for strips.
    UIScreen::CreateModule<Splash>(_cloudsHolder.get(), "SkyStrip");
}

void TournamentStartPopup::Show(const std::string& title, const std::string& message,
                                const std::string& closeBtnMessage, PopupAction hideAction,
                                bool /*scaleIn*/, ModalState /*modalState*/) {
    OkPopup::Show(title, message, closeBtnMessage, std::move(hideAction), false,
                  ModalState::ModalBlock);
    GorathAudioManager::GetMainMenuAudio().OnTournamentStart.Play();
    // Set after the base Show, so that the label ends up with exactly this message, whatever the
    // base has put there.
    messageLabel->text = message;
}

void TournamentEndPopup::Describe(Fields<TournamentEndPopup>& fields) {
    fields.Base<OkPopup>();
    fields.Add("_meshRenderer", &TournamentEndPopup::_meshRenderer);
    fields.Add("_cupHolder", &TournamentEndPopup::_cupHolder);
    fields.Add("_bgHolder", &TournamentEndPopup::_bgHolder);
}
GORATH_REGISTER(TournamentEndPopup);

void TournamentEndPopup::Init() {
    OkPopup::Init();
    UIScreen::CreateModule<Splash>(_bgHolder.get(), "LoadingBackground");
}

void TournamentEndPopup::Show(const std::string& title, const std::string& message,
                              const std::string& closeBtnMessage,
                              const std::shared_ptr<TournamentRewardItem>& rewardItem,
                              PopupAction hideAction, bool /*scaleIn*/, ModalState /*modalState*/) {
    OkPopup::Show(title, message, closeBtnMessage, std::move(hideAction), false,
                  ModalState::ModalBlock);
    GorathAudioManager::GetMainMenuAudio().OnTournamentEnd.Play();
    // Without a reward the notice still shows, just with no cup.
    if (rewardItem) ShowCup(rewardItem);
}

// Works in two steps: the first callback asks for the reward's model and puts a copy into the
// holder, the second fills that copy with the reward and animates it. A cup left from an earlier
// show is kept and only filled again, so item is the state that joins the two steps.
void TournamentEndPopup::ShowCup(const std::shared_ptr<TournamentRewardItem>& rewardItem) {
    const Ref<TournamentEndPopup> self = this;
    VAssetManager::GetAssets(
        [self, rewardItem](VAssetManager& assets) {
            if (self->item) return;
            assets.GetRewardModelResource(*rewardItem, [self](MysteryBoxItem* model) {
                // The popup may be gone by the time the model arrives, and there may be no model;
                // either way item stays empty and the second step does nothing.
                if (!self || !model) return;
                const Ref<GameObject> copy = AddChild(*self->_cupHolder, model->gameObject());
                // The copy and all its children take the holder's layer, so that they are drawn
                // along with the holder and not on the layer of the model.
                ExtensionMethods::SetLayerRecursively(copy.get(), self->_cupHolder->layer());
                self->item = copy->GetComponent<MysteryBoxItem>();
                if (self->_meshRenderer) self->_meshRenderer->RefreshRenderers(false);
            });
        },
        [self, rewardItem] {
            // The item is tested as well as the popup, because the first step may have ended
            // without making a cup.
            if (!self || !self->item) return;
            // The reward models rest out of sight until their move-in clip has brought them in:
            // shown alone, the cup would never appear. So it moves in, then idles.
            self->item->Show(UIMappings::GetRewardItemWrapper(rewardItem), [self] {
                if (!self || !self->item) return;
                // The renderers are refreshed once more here, after Show has filled the cup and
                // before the move-in clip starts.
                if (self->_meshRenderer) self->_meshRenderer->RefreshRenderers(true);
                self->item->PlayAnimateIn([self] {
                    // Idling starts from the clip's own callback, so it cannot cut the move-in
                    // short.
                    if (self && self->item) self->item->PlayIdle();
                });
            });
        });
}

}  // namespace gorath
