#include "screens/tournament/TournamentNotices.h"

#include "base/reflect/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteWidget.h"
#include "foundation/sound/GorathAudioManager.h"
#include "gamedata/GameData.h"
#include "service/rewards/RewardItemKinds.h"
#include "ui/framework/root/UIScreen.h"
#include "ui/framework/splashes/Splash.h"

namespace gorath {

namespace {

/// The cup of the tier with that number; empty when the design has none.
std::string CupOf(int tier) {
    for (const TournamentRank& rank : GameData::current()->TournamentRanks) {
        if (rank.Tier == tier) return rank.IconName;
    }
    return {};
}

}  // namespace

void TournamentStartPopup::Describe(Fields<TournamentStartPopup>& fields) {
    fields.Base<OkPopup>();
    fields.Add("_cloudsHolder", &TournamentStartPopup::_cloudsHolder);
}
GORATH_REGISTER(TournamentStartPopup);

void TournamentStartPopup::Init() {
    OkPopup::Init();
    UIScreen::CreateModule<Splash>(_cloudsHolder.get(), "SkyStrip");
}

void TournamentStartPopup::Show(const std::string& title, const std::string& message,
                                const std::string& closeBtnMessage, PopupAction hideAction,
                                bool /*scaleIn*/, ModalState /*modalState*/) {
    OkPopup::Show(title, message, closeBtnMessage, std::move(hideAction), false,
                  ModalState::ModalBlock);
    GorathAudioManager::GetMainMenuAudio().OnTournamentStart.Play();
    messageLabel->text = message;
}

void TournamentEndPopup::Describe(Fields<TournamentEndPopup>& fields) {
    fields.Base<OkPopup>();
    fields.Add("_bgHolder", &TournamentEndPopup::_bgHolder);
    fields.Add("_cup", &TournamentEndPopup::_cup);
    fields.Add("_placementLabel", &TournamentEndPopup::_placementLabel);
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
    const std::string cup = rewardItem ? CupOf(rewardItem->Amount) : std::string();
    _cup->gameObject()->SetActive(!cup.empty());
    if (!cup.empty()) _cup->SetSpriteName(cup);
    _placementLabel->text = rewardItem ? rewardItem->GetAmountAsString() : "";
}

}  // namespace gorath
