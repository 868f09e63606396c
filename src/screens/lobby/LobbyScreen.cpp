/*
 * Fills the loading screen while a match is being prepared and connects the battle's events to the
 * static handlers that bring the match to its end. Each show runs Prepare, which clears what the
 * last match left and then shows either the player's hero, before the first match, or a tip about
 * a unit or a spell. The tip is chosen on a worker from inputs captured beforehand, then its texts
 * are set and its model or icon is loaded. The caller's callback travels along each of these paths
 * and is meant to run once the picture is in place or there is none to wait for. Replies may come
 * after the screen has gone, so they hold it through a Ref and test it before use.
 */
#include "screens/lobby/LobbyScreen.h"

#include <algorithm>

#include "app/GameManager.h"
#include "base/reflect/Fields.h"
#include "battle/match/connection/GorathConnector.h"
#include "battle/match/session/InGameEvents.h"
#include "battle/presentation/scenery/heroes/GorathAnimationController.h"
#include "battle/presentation/scenery/heroes/GorathSkinController.h"
#include "battle/presentation/scenery/heroes/Gorath_Normalized.h"
#include "battle/presentation/units/model/ModelInfo.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteWidget.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/flow/ThreadPooling.h"
#include "foundation/sound/GorathAudioManager.h"
#include "foundation/text/Strings.h"
#include "gamedata/GameData.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/meta/MetaGameData.h"
#include "screens/lobby/LoadingTips.h"
#include "screens/lobby/LobbyServices.h"
#include "screens/lobby/MatchChoice.h"
#include "service/DownloadResult.h"
#include "ui/framework/UIController.h"
#include "ui/framework/assets/UIOrbIconController.h"
#include "ui/framework/assets/VAssetManager.h"
#include "ui/framework/mesh/UiMeshRenderer.h"
#include "ui/framework/splashes/Splash.h"

namespace gorath {
namespace {

using lobby::MenuSounds;
using lobby::Profile;

/// The index of the skin in the hero's list, the first when it has no such skin.
int SkinIndex(const GorathSelection& hero) {
    // Skins are matched by ID, but the skin controller is addressed by position in this list: with
    // IDs 10, 20 and 30, selected skin 30 gives index 2.
    const auto& skins = hero.Gorath->skins;
    const int id = hero.SelectedSkinInfo->skin->skinID;
    const auto found =
        std::ranges::find_if(skins, [id](const auto& skin) { return skin->skinID == id; });
    return found == skins.end() ? 0 : static_cast<int>(found - skins.begin());
}

}  // namespace

void LobbyScreen::Describe(Fields<LobbyScreen>& fields) {
    fields.Base<UIScreen>();
    fields.Add("_tipTitleLabel", &LobbyScreen::_tipTitleLabel);
    fields.Add("_tipBodyLabel", &LobbyScreen::_tipBodyLabel);
    fields.Add("_unitModelHolder", &LobbyScreen::_unitModelHolder);
    fields.Add("_unitMeshrenderer", &LobbyScreen::_unitMeshrenderer);
    fields.Add("_gorathModelHolder", &LobbyScreen::_gorathModelHolder);
    fields.Add("_spellModelHolder", &LobbyScreen::_spellModelHolder);
    fields.Add("_spellIcon", &LobbyScreen::_spellIcon);
    fields.Add("_island", &LobbyScreen::_island);
    fields.Add("_bg_holder", &LobbyScreen::_bg_holder);
    fields.Add("_loadingStatusLabel", &LobbyScreen::_loadingStatusLabel);
}
GORATH_REGISTER(LobbyScreen);

LobbyScreen::MatchRecord& LobbyScreen::record() {
    return World::Get<MatchRecord>();
}

void LobbyScreen::Init() {
    UIScreen::CreateModule<Splash>(_bg_holder, "LoadingBackground");
}

void LobbyScreen::Show(Action<> callback) {
    // The base class gets an empty callback because showing the screen is not the end of the work;
    // Prepare passes the real one on to whatever fills the screen.
    UIScreen::Show({});
    Prepare(std::move(callback));
}

void LobbyScreen::OnDestroy() {
    // Only the start of the battle concerns the screen itself. The other three handlers are static
    // and are needed after the screen is destroyed, so they stay connected.
    InGameEvents::OnGameStarted().Disconnect(record().gameStarted);
}

void LobbyScreen::Prepare(Action<> callback) {
    Screen::SetNeverSleeps(true);
    SubscribeBattleEvents();
    MenuSounds().menuMusic.Stop(1);

    const LocalPlayer& player = *Profile().Model;
    _loadingStatusLabel->text =
        player.TutorialCompleted ? Strings::Get("LOBBY_SCREEN_LOOKING_FOR_OPPONENT_STATUS") : "";
    // The screen is kept from one match to the next: what the last start showed goes first.
    _spellModelHolder->SetActive(false);
    _gorathModelHolder->SetActive(false);
    _tipTitleLabel->text = _tipBodyLabel->text = "";
    // ShowUnitTip adds a new copy of a model to this holder each time, so without this the units
    // of earlier tips would stand there together.
    for (const Ref<Transform>& child : _unitModelHolder->transform()->children())
        Destroy(child->gameObject());

    if (player.TutorialMatches != 0) {
        // Switched back on here because a spell tip or the first match may have hidden it.
        _island->SetActive(true);
        // The tip's unit is drawn by the screen's own mesh widget, in the interface's layout, so
        // its holder stands where the template puts it: there is no separate 3D camera to line it
        // up with.
        GetTipOrbData([self = Ref(this), callback](TipOrbData tip) {
            // If the screen went while the worker was choosing, the tip is dropped and the
            // callback does not run.
            if (self) self->SetTip(tip, callback);
        });
        return;
    }
    // Before the very first match: the player's hero, and a word of welcome.
    SetFirstMatchText();
    _island->SetActive(false);
    ShowHero(std::move(callback));
}

void LobbyScreen::SubscribeBattleEvents() {
    MatchRecord& statics = record();
    // The screen is shown again for later matches, so the old connections go before new ones are
    // made. With two connections a single cue would call ShowGameOver twice, bring the count to 2
    // and open the results before the service had accepted them.
    InGameEvents::ShowGameOverScreen().Disconnect(statics.showGameOver);
    InGameEvents::OnGameOver().Disconnect(statics.gameOver);
    InGameEvents::OnGameStarted().Disconnect(statics.gameStarted);
    InGameEvents::ReturnToMainMenu().Disconnect(statics.returnToMainMenu);
    statics.showGameOver = InGameEvents::ShowGameOverScreen().Connect(&LobbyScreen::ShowGameOver);
    statics.gameOver = InGameEvents::OnGameOver().Connect(&LobbyScreen::TriggerGameOver);
    statics.gameStarted = InGameEvents::OnGameStarted().Connect(&LobbyScreen::DestroyUI);
    statics.returnToMainMenu =
        InGameEvents::ReturnToMainMenu().Connect(&LobbyScreen::ReturnMainMenu);
}

void LobbyScreen::SetFirstMatchText() {
    _tipTitleLabel->text = Strings::Get("TUTORIAL_LOADING_SCREEN_FIRST_TIME_TITLE");
    _tipBodyLabel->text = Strings::Get("TUTORIAL_LOADING_SCREEN_FIRST_TIME_MESSAGE");
}

void LobbyScreen::ShowHero(Action<> callback) {
    const GorathSelection& hero = *Profile().Model->SelectedGorath;
    const int skin = SkinIndex(hero);
    // Active first, so that the model wakes as it arrives.
    _gorathModelHolder->SetActive(true);
    Gorath_Normalized::CreateNormalizedGorath(
        *hero.Gorath->gorathData, _gorathModelHolder.get(),
        [self = Ref(this), skin, callback](Gorath_Normalized* normalized) {
            if (!self) return;
            // A hero without a model leaves the holder empty, and the screen shows all the same.
            if (!normalized || !normalized->SkinController) return SafeInvoke(callback);
            const Ref<GameObject> model = normalized->gameObject();
            // The model takes its holder's layer, children included, so that it is drawn together
            // with the holder.
            ExtensionMethods::SetLayerRecursively(model, self->_gorathModelHolder->layer());
            // Grown in once the skin is on, so that no other skin shows meanwhile.
            const Vector3 scale = model->transform()->localScale();
            model->transform()->SetLocalScale(Vector3::zero);
            const Ref<GorathAnimationController> animation = normalized->AnimationController;
            // Both ways out below end in this action. The model or its animation may be gone by
            // the time the skin has arrived, so each is tested, while the callback runs
            // regardless.
            const Action<> grow = [model, animation, scale, callback] {
                if (model) model->transform()->SetLocalScale(scale);
                if (animation) animation->TriggerAnimationState(GorathState::Idle);
                SafeInvoke(callback);
            };
            const Ref<GorathSkinController> skins = normalized->SkinController;
            // Without such a skin there is nothing to wait for, so the model is grown at once;
            // otherwise it would stay at scale zero and the callback would not come.
            if (!skins->HasSkin(skin)) return grow();
            skins->ActivateSkin(skin, grow, SkinChangeVFXIntensity::None);
        });
}

void LobbyScreen::GetTipOrbData(Action<TipOrbData> callback) {
    const auto inputs = std::make_shared<TipChoiceInputs>(TipChoiceInputs::Capture(
        *Profile().Model, Profile().GameData()->AncientsUnits, GameManager::TutorialManager()));
    const auto tip = std::make_shared<TipOrbData>();
    // From a copy of the world's generator, so that the tip cannot change a match, and a count of
    // the tips before it, so that each start may show another.
    const std::uint64_t seed =
        RandomGenerator(Random::generator()).Next() + 7919 * ++record().tipsChosen;
    // The first function runs on the worker and touches only the captured inputs and the shared
    // tip; the second reads the tip after it has been written. Shared ownership keeps both objects
    // alive after this method returns.
    ThreadPooling::QueueUserWorkItemWithProgress(
        [inputs, tip, seed](const ThreadPooling::ProgressDelegate& progress) {
            // The count alone keeps seeds apart: if the world's generator has not moved between
            // two starts, the first adds 7919 and the second 15838.
            RandomGenerator random(seed);
            bool introduceAncient = false;
            *tip = ChooseTip(*inputs, random, introduceAncient);
            if (introduceAncient) {
                // Marking the tip changes the profile, so it is handed over through `progress` and
                // not done on the worker.
                progress([] { Profile().AddSeenTip(TipChoiceInputs::ANCIENT_INTRODUCTION); });
            }
        },
        [tip, callback] { SafeInvoke(callback, *tip); });
}

void LobbyScreen::SetTip(TipOrbData tipOrbData, Action<> callback) {
    // ChooseTip fills at most one of the two. With neither, the labels stay blank as Prepare left
    // them, and the callback still runs so that the start can go on.
    if (tipOrbData.UnitData) return ShowUnitTip(*tipOrbData.UnitData, std::move(callback));
    if (tipOrbData.SpellData) return ShowSpellTip(*tipOrbData.SpellData, std::move(callback));
    SafeInvoke(callback);
}

void LobbyScreen::ShowUnitTip(const UnitData& unit, Action<> callback) {
    // The ID forms the text keys: unit 12 reads UNIT_12_NAME and UNIT_12_DESCRIPTION.
    const std::string id = std::to_string(unit.ID);
    _tipTitleLabel->text = Strings::Get("UNIT_" + id + "_NAME");
    _tipBodyLabel->text = Strings::Get("UNIT_" + id + "_DESCRIPTION");
    const GorathData& hero = *Profile().Model->SelectedGorath->Gorath->gorathData;
    // The hero and the unit are held by reference, so the game data that owns them has to outlive
    // the loading of the model.
    const auto start = [self = Ref(this), &hero, &unit, callback](
                           VAssetManager& assets, const std::shared_ptr<bool>& arrived) {
        assets.GetGorath3dUnitsAsync(
            hero, unit, [self, &unit, callback, arrived](ModelInfo* found) {
                // Here `arrived` stays false and the callback is not run; both are left to
                // GetAssetsOr, which was given the same callback.
                if (!self || !found) return;
                *arrived = true;
                const Ref<Transform> holder = self->_unitModelHolder->transform();
                // The holder gets a copy, so Prepare can destroy it before the next match without
                // touching the loaded model.
                const Ref<GameObject> model = Instantiate(found->gameObject().get(), holder);
                model->SetActive(true);
                ExtensionMethods::SetLayerRecursively(model, self->_unitModelHolder->layer());
                if (const Ref<ClipPlayer> clips = model->GetComponentInChildren<ClipPlayer>())
                    clips->Play("idle");
                // The pose belongs to the holder and not to the model. All three values are set
                // for each unit, so nothing remains of the pose of the one before.
                holder->SetLocalPosition(unit.loadingPositionUI);
                holder->SetLocalEulerAngles(unit.loadingRotationUI);
                holder->SetLocalScale(unit.loadingScaleUI);
                // Done after the model and its pose are in place, because the mesh widget draws
                // what it finds under the holder.
                if (self->_unitMeshrenderer) self->_unitMeshrenderer->RefreshRenderers(true);
                SafeInvoke(callback);
            });
    };
    lobby::GetAssetsOr(start, callback);
}

void LobbyScreen::ShowSpellTip(const SpellData& spell, Action<> callback) {
    const std::string id = std::to_string(spell.ID);
    // A spell has no unit to stand on the island; Prepare shows it again for the next tip.
    _island->SetActive(false);
    _tipTitleLabel->text = Strings::Get("SPELL_" + id + "_NAME");
    _tipBodyLabel->text = Strings::Get("SPELL_" + id + "_DESCRIPTION");
    _spellModelHolder->SetActive(true);
    // Only the ID is needed later, so it is copied and the spell itself is not held.
    const auto start = [self = Ref(this), id = spell.ID, callback](
                           VAssetManager& assets, const std::shared_ptr<bool>& arrived) {
        assets.GetSpellIconsAsync([self, id, callback, arrived](UIOrbIconController* icons) {
            *arrived = true;
            // Without icons the sprite is set to null, so the icon of an earlier spell does not
            // stay. Unlike the unit's model, a missing icon still counts as arrived and the
            // callback runs.
            if (self) self->_spellIcon->sprite = icons ? icons->GetSprite(id) : nullptr;
            SafeInvoke(callback);
        });
    };
    lobby::GetAssetsOr(start, callback);
}

}  // namespace gorath
