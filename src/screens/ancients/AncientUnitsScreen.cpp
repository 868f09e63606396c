/*
 * Lets the player look through the ancient units and take one into a match. Show fills the list
 * from the profile and selects its first entry; that and later taps on a cell go through
 * SetUnitUI, which writes the texts, marks the cell and has ShowModel replace the 3D model. The
 * selected unit is what the select button later hands to Continue, which plays an attack and fades
 * to the lobby. Loading is asynchronous, so callbacks are passed down the chain and run at its
 * end.
 */
#include "screens/ancients/AncientUnitsScreen.h"

#include "app/GameManager.h"
#include "base/reflect/Fields.h"
#include "battle/presentation/units/model/ModelInfo.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/scene/EnsureComponent.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/TouchArea.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/lists/Container.h"
#include "foundation/sound/GorathAudioManager.h"
#include "foundation/text/Strings.h"
#include "screens/lobby/LobbyScreen.h"
#include "screens/lobby/LobbyServices.h"
#include "screens/mainmenu/FrontScreen.h"
#include "ui/framework/UIController.h"
#include "ui/framework/assets/UIOrbIconController.h"
#include "ui/framework/assets/VAssetManager.h"
#include "ui/framework/list/ScrollView.h"
#include "ui/framework/mesh/UiMeshRenderer.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {
namespace {

constexpr float listSettleSeconds = 0.1f;
// How long the attack clip plays before the fade to the lobby begins.
constexpr float attackSeconds = 0.5f;
constexpr float fadeSeconds = 0.5f;
constexpr const char* modelShader = "Shaders/UnlitColorMultiplyRimLight";

LocalPlayer& Player() {
    return *GameManager::PlayerProfile().Model;
}

OtherPopUpManager& Popups() {
    return *UIController::instance()->otherPopupManager;
}

void PlayClick() {
    GorathAudioManager::GetMainMenuAudio().uiButtonMain.Play();
}

/// Covers the screen in black, and pushes the next screen behind it.
template <class Next>
void FadeTo(Action<Next*> then = {}) {
    // The black is lifted only once the next screen has been handed over, and the caller's action
    // runs after that.
    Popups().FadeUI(fadeSeconds, [then](const Action<>& uncover) {
        UIController::instance()->screenManager->PushScreen<Next>([then, uncover](Next* next) {
            uncover();
            SafeInvoke(then, next);
        });
    });
}

}  // namespace

void AncientUnitsScreen::Describe(Fields<AncientUnitsScreen>& fields) {
    fields.Base<UIScreen>();
    fields.Add("_titleLabel", &AncientUnitsScreen::_titleLabel);
    fields.Add("_backButton", &AncientUnitsScreen::_backButton);
    fields.Add("_selectButton", &AncientUnitsScreen::_selectButton);
    fields.Add("_selectButtonLabel", &AncientUnitsScreen::_selectButtonLabel);
    fields.Add("_unitModelHolder", &AncientUnitsScreen::_unitModelHolder);
    fields.Add("_unitMeshrenderer", &AncientUnitsScreen::_unitMeshrenderer);
    fields.Add("_unitName", &AncientUnitsScreen::_unitName);
    fields.Add("_unitUpgradeBadge", &AncientUnitsScreen::_unitUpgradeBadge);
    fields.Add("_unitDescription", &AncientUnitsScreen::_unitDescription);
    fields.Add("_unitHealth", &AncientUnitsScreen::_unitHealth);
    fields.Add("_unitManaCost", &AncientUnitsScreen::_unitManaCost);
    fields.Add("_unitSiegeDamage", &AncientUnitsScreen::_unitSiegeDamage);
    fields.Add("_listView", &AncientUnitsScreen::_listView);
    fields.Add("_ancientUnitListCell", &AncientUnitsScreen::_ancientUnitListCell);
    fields.Add("_switchEffectVFXAnim", &AncientUnitsScreen::_switchEffectVFXAnim);
    fields.Add("_switchEffectParticles", &AncientUnitsScreen::_switchEffectParticles);
}
GORATH_REGISTER(AncientUnitsScreen);

// Marks are set on the data first, by comparing the units' identities, so rows that are scrolled
// out of sight come back with the right frame. The rows now in use are then redrawn at once.
void AncientUnitsScreen::UnitsListAdapter::SelectAncientUnit(const AncientUnitUiData& unit) {
    for (AncientUnitUiData& entry : dataList) {
        entry.isSelected = entry.ancientUnitSelection.unit == unit.ancientUnitSelection.unit;
    }
    if (!scrollView) return;
    for (const ContainerPtr& row : scrollView->GetActiveContainers()) {
        const Ref<AncientUnitListCell> cell = row->tag.As<AncientUnitListCell>();
        // A row can have no cell or an index outside the current data; such a row is skipped, as
        // GetItem needs a valid index.
        if (!cell || row->dataIndex < 0 || row->dataIndex >= GetCount()) continue;
        cell->SetCell(GetItem(row->dataIndex));
    }
}

ContainerPtr AncientUnitsScreen::UnitsListAdapter::GetContainer(ContainerPtr container,
                                                                int dataIndex, bool) {
    // A null container asks for a new row. A reused one keeps its cell and click handler, so Init
    // runs once per row and only the data is set again.
    if (!container) {
        container = std::make_shared<Container>(unitCellPrefab);
        // The template sits inactive in the screen.
        container->model->SetActive(true);
        const Ref<AncientUnitListCell> cell = container->model->GetComponent<AncientUnitListCell>();
        cell->Init(selectAction);
        container->tag = cell;
    }
    container->tag.As<AncientUnitListCell>()->SetCell(GetItem(dataIndex));
    return container;
}

void AncientUnitsScreen::Init() {
    for (const Ref<Button>& button : {_backButton, _selectButton}) {
        // Both buttons share one handler, which tells them apart by their game object.
        button->onClick.Connect(
            this, [this, sender = button->gameObject().get()] { ButtonClicked(sender); });
    }
    _unitUpgradeBadge->gameObject()->SetActive(false);
    // The cell's template lies inside the screen's own template, where it would show as a stray
    // cell over the row; only its copies in the list are shown.
    _ancientUnitListCell->gameObject()->SetActive(false);
    _titleLabel->text = Strings::Get("ANCIENT_UNIT_SCREEN_TITLE");
    _adapter = std::make_unique<UnitsListAdapter>(
        _contentList, _ancientUnitListCell->gameObject().get(),
        [this](const AncientUnitUiData& entry) { SetUnitUI(entry, {}, true); }, _listView);
    _listView->SetAdapter(_adapter.get());
}

void AncientUnitsScreen::OnDestroy() {
    // The list view was given a plain pointer to the adapter, which belongs to this screen; it is
    // taken back before the adapter goes away.
    if (_listView) _listView->SetAdapter(nullptr);
}

void AncientUnitsScreen::Show(Action<> callback) {
    // The base class gets an empty callback, since the caller's own must wait until the first
    // unit's model is there or loading has failed.
    UIScreen::Show({});
    // Leaving sets this flag and nothing else clears it, so a screen that is shown again would
    // otherwise ignore its buttons.
    isLeaving = false;
    SetListContent(std::move(callback));
}

void AncientUnitsScreen::OnBackPressed(bool) {
    ButtonClicked(_backButton->gameObject().get());
}

void AncientUnitsScreen::SetListContent(Action<> callback) {
    _contentList.clear();
    // Shown anew, so that the first unit loads its model even when it was the last one shown.
    _selectedUnit = AncientUnitSelection();
    const auto start = [this, callback](VAssetManager& assets,
                                        const std::shared_ptr<bool>& arrived) {
        assets.GetAncientIconsAsync([this, callback, arrived](UIOrbIconController* icons) {
            *arrived = true;
            // The list is still empty when the first entry is built, so exactly that one starts
            // out selected. Without icons the entries are added with a null picture.
            for (const auto& [unit, selection] : Player().AncientUnitSelections) {
                _contentList.push_back(
                    {.ancientUnitSelection = selection,
                     .isSelected = _contentList.empty(),
                     .unitTexture = icons ? icons->GetSprite(unit->unitData->ID) : nullptr});
            }
            ExtensionMethods::Delay(this, listSettleSeconds, [this, callback] {
                // A profile that the service sent without ancient units has no first unit to
                // show; the screen still shows, with its way back, rather than fail on an empty
                // row.
                if (_contentList.empty()) return SafeInvoke(callback);
                const float cellWidth =
                    static_cast<float>(_ancientUnitListCell->GetComponent<Widget>()->width());
                const float panelWidth = _listView->rootPanel()->width();
                _adapter->NotifyDataSetChanged();
                // The offset is half of what the row leaves free, which centres it. With a panel
                // of 1000 and cells of 100, six units give (1000 - 600) * 0.5 = 200; twelve units
                // give -100, as the row is then wider than the panel.
                _listView->SetSelection(0, ContainerPivot::None,
                                        (panelWidth - std::ssize(_contentList) * cellWidth) * 0.5f);
                SetUnitUI(_contentList.front(), callback, false);
            });
        });
    };
    // Without its icons the screen still shows, with the way back.
    lobby::GetAssetsOr(start, callback);
}

void AncientUnitsScreen::SetUnitUI(const AncientUnitUiData& selectedUnit, Action<> callback,
                                   bool playEffect) {
    const AncientUnitSelection& selection = selectedUnit.ancientUnitSelection;
    // The unit on show is not loaded again when it is tapped once more, but the callback still
    // runs, because a caller may be waiting for it.
    if (_selectedUnit.unit == selection.unit) return SafeInvoke(callback);

    const UnitData& unit = *selection.unit->unitData;
    _unitName->text = unit.localizedName();
    _unitDescription->text = unit.localizedDescription();
    const auto stat = [&](DestructibleStatType type) {
        // The cast cuts off the fraction, so a value of 149.9 is shown as 149.
        return std::to_string(
            static_cast<int>(unit.GetStatValueBasedOnLevel(selection.UpgradeLevel, type)));
    };
    _unitHealth->text = stat(DestructibleStatType::Health);
    _unitManaCost->text = stat(DestructibleStatType::ManaCost);
    _unitSiegeDamage->text = stat(DestructibleStatType::VillageDamage);

    _adapter->SelectAncientUnit(selectedUnit);
    // Kept as a copy, with its level; ButtonClicked and Continue work from this and not from the
    // list.
    _selectedUnit = selection;

    const bool isUnlocked = selection.UpgradeLevel >= 1;
    EnsureComponent<TouchArea>(*_selectButton->gameObject())->SetEnabled(isUnlocked);
    _selectButtonLabel->text =
        Strings::Get(isUnlocked ? "ANCIENT_UNIT_SCREEN_SELECT" : "ANCIENT_UNIT_SCREEN_LOCKED");
    _selectButton->SetNormalSprite(isUnlocked ? "btn_play" : "btn_spells");

    ShowModel(unit, selection, std::move(callback));
    if (playEffect) SkinChangeParticlesAndAnimation();
}

void AncientUnitsScreen::ShowModel(const UnitData& unit, const AncientUnitSelection& selection,
                                   Action<> callback) {
    // Input is blocked while the model loads, so every way out of here has to lift the block: the
    // success path below and the fallback given to GetAssetsOr.
    Popups().ActivateBlocker(true, false, false);
    const GorathData& hero = *Player().SelectedGorath->Gorath->gorathData;
    const AncientProperties::AncientProperty placing = selection.unit->metaData;
    // The hero and the unit are captured by reference, so the records behind them must live until
    // this has run. The placing is a copy and can wait for the model.
    const auto start = [this, &hero, &unit, placing, callback](
                           VAssetManager& assets, const std::shared_ptr<bool>& arrived) {
        assets.GetGorath3dUnitsAsync(
            hero, unit, [this, placing, callback, arrived](ModelInfo* found) {
                // Without a model the arrived flag stays false, and neither the blocker nor the
                // callback is touched here; both are left to the fallback.
                if (!found) return;
                *arrived = true;
                // The old model goes only now that its successor is at hand, so the holder does
                // not stand empty during the load.
                if (_currentUnit) Destroy(_currentUnit->gameObject());
                const Ref<GameObject> model =
                    Instantiate(found->gameObject().get(), _unitModelHolder->transform());
                model->SetActive(true);
                // The copy and all its children must be on the holder's layer, whatever layer the
                // loaded model came with.
                ExtensionMethods::SetLayerRecursively(model, _unitModelHolder->layer());
                _currentUnit = model->GetComponent<ModelInfo>();
                _currentUnit->InitForUI(Shader::Find(modelShader));
                if (_currentUnit->animation) _currentUnit->animation->Play("idle");
                // The position, rotation and scale come from the unit's own metadata and are
                // relative to the holder.
                model->transform()->SetLocalPosition(placing.position);
                model->transform()->SetLocalEulerAngles(placing.rotation);
                model->transform()->SetLocalScale(placing.scale);
                // Comes after the old model is replaced and the new one is placed, so that the
                // renderer picks up the new parts.
                if (_unitMeshrenderer) _unitMeshrenderer->RefreshRenderers(true);
                Popups().ActivateBlocker(false);
                SafeInvoke(callback);
            });
    };
    lobby::GetAssetsOr(start, [callback] {
        Popups().ActivateBlocker(false);
        SafeInvoke(callback);
    });
}

void AncientUnitsScreen::SkinChangeParticlesAndAnimation() {
    // The particles accompany the animation; without the animator neither plays.
    if (!_switchEffectVFXAnim) return;
    _switchEffectVFXAnim->SetTrigger("impact");
    if (_switchEffectParticles) _switchEffectParticles->Play();
}

void AncientUnitsScreen::ButtonClicked(const GameObject* sender) {
    // One way out at a time: a second tap during the fade would push a second screen.
    if (isLeaving) return;
    // The back button and OnBackPressed both arrive here, so the two share the guard, the sound
    // and the fade.
    if (sender == _backButton->gameObject().get()) {
        isLeaving = true;
        PlayClick();
        FadeTo<FrontScreen>();
        return;
    }
    // A locked unit cannot be taken, whatever asks (its button takes no taps either).
    if (sender != _selectButton->gameObject().get() || _selectedUnit.UpgradeLevel < 1) return;
    Continue(_selectedUnit);
    GorathAudioManager::GetUnitAudio(_selectedUnit.unit->unitData->ID).attack.Play();
}

void AncientUnitsScreen::Continue(const AncientUnitSelection& ancientUnitSelection) {
    // Set before the delay, so that neither a second tap nor a back press during the attack can
    // start another way out.
    isLeaving = true;
    PlayClick();
    Popups().ActivateBlocker(true);
    if (_currentUnit && _currentUnit->animation) {
        // Play reports whether the clip was started; a model without "attack" gets "attackMelee"
        // instead.
        if (!_currentUnit->animation->Play("attack")) _currentUnit->animation->Play("attackMelee");
    }
    // Only the key goes through the delay and the fade. The selection is looked up in the profile
    // when the lobby is there, so the match starts with the level of that moment, or with an empty
    // selection if the unit has gone from the profile.
    const AncientUnit* key = ancientUnitSelection.unit.get();
    ExtensionMethods::Delay(this, attackSeconds, [key] {
        // The fade takes over the blocking from here, and the match loading screen that follows
        // shows no spinner of its own.
        Popups().ActivateBlocker(false);
        FadeTo<LobbyScreen>([key](LobbyScreen* lobby) {
            const auto& selections = Player().AncientUnitSelections;
            const auto found = selections.find(key);
            lobby->StartGame(found != selections.end() ? found->second : AncientUnitSelection());
        });
    });
}

}  // namespace gorath
