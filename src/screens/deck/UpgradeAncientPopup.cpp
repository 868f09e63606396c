/*
 * Shows what an ancient unit gains at its next level and plays the celebration after the purchase.
 * Show copies the selection, loads the 3D unit and icons, and fills the labels. A click on the
 * purchase button hands PurchaseAction a closure that starts RunAnimation, which swaps the buttons
 * and advances the displayed level. Hide drops the unit and the selection, and without a selection
 * RunAnimation does nothing. Work that finishes later holds a reference to the popup or to its
 * widgets and tests it before use.
 */
#include "screens/deck/UpgradeAncientPopup.h"

#include "base/reflect/Fields.h"
#include "base/text/Format.h"
#include "battle/presentation/units/model/ModelInfo.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PointerListener.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/SpriteWidget.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/flow/ActionQueue.h"
#include "foundation/text/Strings.h"
#include "gamedata/GameData.h"
#include "gamedata/GorathExtensions.h"
#include "screens/deck/DeckRules.h"
#include "screens/deck/DeckServices.h"
#include "ui/framework/assets/UIAbstractOrbIconController.h"
#include "ui/framework/assets/UIOrbIconController.h"
#include "ui/framework/assets/VAssetManager.h"
#include "ui/framework/mesh/UiMeshRenderer.h"
#include "ui/framework/root/UIScreen.h"
#include "ui/framework/splashes/Splash.h"

namespace gorath {

void UpgradeAncientPopup::Describe(Fields<UpgradeAncientPopup>& fields) {
    using P = UpgradeAncientPopup;
    // The names in quotes are independent of the members and carry no leading underscore, so
    // renaming a member must leave its quoted name as it is.
    fields.Base<PopupWithCloseButton>();
    fields.Add("titleLabel", &P::_titleLabel);
    fields.Add("upgradeTitleLabel", &P::_upgradeTitleLabel);
    fields.Add("upgradeIcon", &P::_upgradeIcon);
    fields.Add("ancientIcon", &P::_ancientIcon);
    fields.Add("upgradeGainLabel", &P::_upgradeGainLabel);
    fields.Add("upgradeDescriptionLabel", &P::_upgradeDescriptionLabel);
    fields.Add("upgradeButtonLabel", &P::_upgradeButtonLabel);
    fields.Add("unitNameLabel", &P::_unitNameLabel);
    fields.Add("unitLevelLabel", &P::_unitLevelLabel);
    fields.Add("unitTokensLabel", &P::_unitTokensLabel);
    fields.Add("unitTokensBar", &P::_unitTokensBar);
    fields.Add("bgHolder", &P::_bgHolder);
    fields.Add("unitContainer", &P::_unitContainer);
    fields.Add("unitMeshrenderer", &P::_unitMeshrenderer);
    fields.Add("unitEffect", &P::_unitEffect);
    fields.Add("waitUntillAnimationStarts", &P::_waitUntillAnimationStarts);
    fields.Add("purchaseBtn", &P::_purchaseBtn);
    fields.Add("skipBtn", &P::_skipBtn);
    fields.Add("skipBtnLabel", &P::_skipBtnLabel);
    fields.Add("tokensBarContainer", &P::_tokensBarContainer);
    fields.Add("fadeInSpeed", &P::_fadeInSpeed);
}
GORATH_REGISTER(UpgradeAncientPopup);

void UpgradeAncientPopup::Init() {
    PopupWithCloseButton::Init();
    UIScreen::CreateModule<Splash>(_bgHolder, "LoadingBackground");
    // PurchaseAction is read at the moment of the click, so the handler can be set here, before
    // Show has supplied the action. The inner closure keeps a checked reference, because the
    // purchase may complete after the popup is gone.
    PointerListener::Of(*_purchaseBtn)->SetClick([this] {
        const Ref<UpgradeAncientPopup> self(this);
        SafeInvoke(PurchaseAction, [self] {
            if (self) self->RunAnimation({});
        });
    });
    PointerListener::Of(*_skipBtn)->SetClick([this] { Hide(); });
}

void UpgradeAncientPopup::Show(const AncientUnitSelection& ancientUnitSelection,
                               PopupAction purchaseAction, PopupAction hideAction, bool scaleIn,
                               ModalState modalState) {
    PopupWithCloseButton::Show(std::move(hideAction), scaleIn, modalState);
    PurchaseAction =
        purchaseAction ? std::move(purchaseAction) : [](const Action<>& celebrate) { celebrate(); };
    _ancientUnitSelection = ancientUnitSelection;
    // Undoes what an earlier celebration left behind: it fades the details title and token bar out
    // and swaps the purchase button for the skip button.
    for (const Ref<Widget>& widget : {Ref<Widget>(_titleLabel), Ref<Widget>(_unitLevelLabel),
                                      Ref<Widget>(_upgradeTitleLabel), _tokensBarContainer})
        widget->SetAlpha(1);
    _purchaseBtn->SetActive(true);
    _skipBtn->SetActive(false);
    transform()->SetLocalPosition({0, 0, -250});
    deck::Sounds().OnNormalPopupOpen.Play();

    const AncientUnitSelection& selection = *_ancientUnitSelection;
    const UnitData& unit = *selection.unit->unitData;
    SetUnit(*deck::Profile().Model->SelectedGorath->Gorath->gorathData, unit);
    SetStaticText();
    const int level = selection.UpgradeLevel;
    // The title names the level being bought while the level label keeps the current one: at
    // UpgradeLevel 3 the title gets 4 and the label reads 3 until the celebration changes it.
    _titleLabel->text = Format(Strings::Get("UPGRADE_ANCIENT_POPUP_TITLE"), level + 1);

    const auto* stats = unit.GetLevelStatData(level + 1);
    // The gain is read from the second entry of the next level's stats, so at least two are
    // needed. Without them the method stops here, with the title set and the unit requested.
    if (!stats || stats->size() < 2) return;
    const UnitLevelData& entry = (*stats)[1];
    const auto& properties = GorathExtensions::Properties(entry.statType);
    // The closures capture the icon widgets, not the popup, and check them when the sprite
    // arrives.
    GetIcons(
        properties, unit.ID,
        [icon = _upgradeIcon](std::shared_ptr<Sprite> sprite) {
            if (icon) icon->sprite = std::move(sprite), icon->MarkChanged();
        },
        [icon = _ancientIcon](std::shared_ptr<Sprite> sprite) {
            if (icon) icon->sprite = std::move(sprite), icon->MarkChanged();
        });
    // Only a positive gain needs a sign added: 25 becomes +25, while a negative value brings its
    // own minus and 0 stays bare.
    const std::string gain =
        entry.statValue > 0 ? "+" + ToText(entry.statValue) : ToText(entry.statValue);
    _upgradeGainLabel->text = Format(properties.localizedGain(), gain);
    _upgradeDescriptionLabel->text = properties.localizedDescription();
    _upgradeButtonLabel->text = ToText(deck::NextUpgradeGold(selection));
    _unitNameLabel->text = unit.localizedName();
    _unitLevelLabel->text = ToText(level);
    // Above the last upgrade the bar is full and the counter text is empty.
    const deck::TokenBar bar = deck::TokenBarFor(selection);
    _unitTokensBar->SetValue(bar.fill);
    _unitTokensLabel->text = bar.counter;
}

void UpgradeAncientPopup::SetUnit(const GorathData& gorathData, const UnitData& unitData) {
    const Ref<UpgradeAncientPopup> self(this);
    VAssetManager::GetAssets([&](VAssetManager& assets) {
        // Raised before the request and lowered as the first step of the answer, ahead of the
        // checks below. A load that fails or outlives the popup therefore still lifts the blocker.
        deck::Popups().ActivateBlocker(true, false, false);
        assets.GetGorath3dUnitsAsync(gorathData, unitData, [self](ModelInfo* model) {
            deck::Popups().ActivateBlocker(false);
            if (!self || !model) return;
            // The previous model goes only once its replacement has arrived, so a failed load
            // leaves it standing.
            if (self->_currentUnit) Destroy(self->_currentUnit->gameObject());
            self->_currentUnit = Instantiate(model, self->_unitContainer->transform().get());
            self->_currentUnit->gameObject()->SetActive(true);
            // The instance takes over the container's layer, children included, instead of keeping
            // the one from its prefab.
            ExtensionMethods::SetLayerRecursively(self->_currentUnit->gameObject().get(),
                                                  self->_unitContainer->layer());
            if (self->_currentUnit->animation) self->_currentUnit->animation->Play("idle");
            // Has to follow the instantiation, so that the refresh can find the new model's
            // renderers.
            if (self->_unitMeshrenderer) self->_unitMeshrenderer->RefreshRenderers(false);
        });
    });
}

void UpgradeAncientPopup::SetStaticText() {
    _upgradeTitleLabel->text = Strings::Get("UPGRADE_ANCIENT_POPUP_DETAILS_TITLE");
}

void UpgradeAncientPopup::GetIcons(const DestructibleStatTypeEnumProperties& enumProperties,
                                   int ancientId,
                                   Action<std::shared_ptr<Sprite>> onUpgradeIconLoaded,
                                   Action<std::shared_ptr<Sprite>> onAncientIconLoaded) {
    // The upgrade icon is chosen by the hero the stat belongs to, which need not be the selected
    // one. When no hero matches, the filter carries a null hero and the icon type alone.
    const auto hero = deck::Profile().GameData()->FindGorath(enumProperties.gorathId);
    const VAssetManager::IconFilter filter{.gorathData = hero ? hero->gorathData : nullptr,
                                           .iconType = enumProperties.iconType};
    VAssetManager::GetAssets([&](VAssetManager& assets) {
        assets.GetFilteredIcon(
            filter, [&, index = enumProperties.iconIndex](UIAbstractOrbIconController* icons) {
                if (icons) SafeInvoke(onUpgradeIconLoaded, icons->GetSprite(index));
            });
        // Ancient icons are indexed by the unit's ID, whereas the upgrade icon uses the index from
        // the stat's properties.
        assets.GetAncientIconsAsync([&](UIOrbIconController* icons) {
            if (icons) SafeInvoke(onAncientIconLoaded, icons->GetSprite(ancientId));
        });
    });
}

// Drives all the widgets from one progress value: at 0.25 a fade in sets alpha 0.25 and a fade out
// 0.75. Widgets destroyed on the way are skipped.
void UpgradeAncientPopup::Fade(const std::vector<Ref<Widget>>& widgets, bool in) {
    ExtensionMethods::Delay(this, _fadeInSpeed, {}, [widgets, in](float progress) {
        for (const Ref<Widget>& widget : widgets)
            if (widget) widget->SetAlpha(in ? progress : 1 - progress);
    });
}

void UpgradeAncientPopup::RunAnimation(Action<> /*done*/) {
    // The burst, the unit and the buttons start together and none reports back, so they are
    // started one after another in this frame rather than through a parallel queue.
    if (!_ancientUnitSelection) return;
    // Taken now and passed by value, because Hide may clear the selection before the delayed part
    // runs.
    const int next = _ancientUnitSelection->UpgradeLevel + 1;
    if (_unitEffect) {
        // Clearing and stopping first makes the burst start afresh even if an earlier one is still
        // running.
        _unitEffect->Clear();
        _unitEffect->Stop();
        _unitEffect->Play();
    }
    deck::Sounds().OnAncientUpgrade.Play();
    const Ref<UpgradeAncientPopup> self(this);
    ExtensionMethods::Delay(this, _waitUntillAnimationStarts, [self, next] {
        if (!self) return;
        // The model is optional: if it has not loaded or has no animation, the title and level
        // still change.
        if (const Ref<ModelInfo> unit = self->_currentUnit; unit && unit->animation) {
            ClipPlayer& player = *unit->animation;
            // Not every unit has a clip called attack; the melee one is the fallback.
            const char* clip = player.FindState("attack") ? "attack" : "attackMelee";
            player.Play(clip);
            const ClipState* state = player.FindState(clip);
            // Returns to idle once the clip has run its length. The unit is checked again because
            // Hide can destroy it in the meantime.
            ExtensionMethods::Delay(self.get(), state ? state->length() : 0, [unit] {
                if (unit && unit->animation) unit->animation->CrossFade("idle", 0.3f);
            });
        }
        // The text changes just before the fade in, so the new title and level appear together
        // from transparent.
        self->_titleLabel->text =
            Format(Strings::Get("UPGRADE_ANCIENT_POPUP_TITLE_UPGRADED"), next);
        self->_unitLevelLabel->text = ToText(next);
        self->Fade({Ref<Widget>(self->_titleLabel), Ref<Widget>(self->_unitLevelLabel)}, true);
    });
    // Swapped in the same frame the celebration starts, so the purchase cannot be pressed again
    // while it plays.
    _purchaseBtn->SetActive(false);
    _skipBtn->SetActive(true);
    _skipBtnLabel->text = Strings::Get("UPGRADE_ANCIENT_POPUP_BUTTON_SKIP_AFTER_ANIMATION");
    _skipBtnLabel->SetAlpha(1);
    Fade({Ref<Widget>(_upgradeTitleLabel), _tokensBarContainer}, false);
}

void UpgradeAncientPopup::Hide() {
    if (_currentUnit) Destroy(_currentUnit->gameObject());
    // Cleared together with the selection, so a purchase answered after closing finds nothing to
    // celebrate and delayed steps find no unit.
    _currentUnit = nullptr;
    _ancientUnitSelection.reset();
    deck::Sounds().OnAncientUpgrade.Stop();
    deck::Sounds().OnNormalPopupClose.Play();
    PopupWithCloseButton::Hide();
}

}  // namespace gorath
