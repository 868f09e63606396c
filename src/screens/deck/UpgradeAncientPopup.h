/*
 * Declares the ancient upgrade popup together with the state that lasts from Show to Hide: a copy
 * of the selection, the purchase action and the unit model on display. Show has to come before
 * RunAnimation, which needs the selection. SetUnit and GetIcons deliver through callbacks, so the
 * model and icons may appear after the texts.
 */
#pragma once

#include <optional>

#include "service/model/AncientUnitSelection.h"
#include "ui/framework/popups/PopupWithCloseButton.h"

namespace gorath {

class Label;
class ModelInfo;
class ParticleSystem;
class ProgressBar;
class SpriteWidget;
class UiMeshRenderer;
class Widget;
struct DestructibleStatTypeEnumProperties;
struct GorathData;
class Sprite;

/// What the next upgrade of an ancient unit brings, and its celebration once it is bought.
class UpgradeAncientPopup : public PopupWithCloseButton {
public:
    static void Describe(Fields<UpgradeAncientPopup>& fields);

    void Init() override;
    using PopupWithCloseButton::Show;
    /// `purchaseAction` gets the celebration to play after a successful purchase; without one the
    /// celebration plays at once.
    void Show(const AncientUnitSelection& ancientUnitSelection, PopupAction purchaseAction,
              PopupAction hideAction, bool scaleIn, ModalState modalState);
    // Replaces the model on display when the new one arrives; input is blocked until then.
    void SetUnit(const GorathData& gorathData, const UnitData& unitData);
    void SetStaticText();
    void GetIcons(const DestructibleStatTypeEnumProperties& enumProperties, int ancientId,
                  Action<std::shared_ptr<Sprite>> onUpgradeIconLoaded,
                  Action<std::shared_ptr<Sprite>> onAncientIconLoaded);
    void RunAnimation(Action<> done);
    void Hide() override;

    const Ref<ModelInfo>& currentUnit() const { return _currentUnit; }

private:
    // Runs all the widgets to full alpha, or to zero when `in` is false.
    void Fade(const std::vector<Ref<Widget>>& widgets, bool in);

    Ref<Label> _titleLabel, _upgradeTitleLabel;
    Ref<SpriteWidget> _upgradeIcon, _ancientIcon;
    Ref<Label> _upgradeGainLabel, _upgradeDescriptionLabel, _upgradeButtonLabel, _unitNameLabel,
        _unitLevelLabel, _unitTokensLabel;
    Ref<ProgressBar> _unitTokensBar;
    Ref<GameObject> _bgHolder, _unitContainer;
    Ref<UiMeshRenderer> _unitMeshrenderer;
    Ref<ParticleSystem> _unitEffect;
    // Delay between the burst and the unit's attack, when the new level is also written.
    float _waitUntillAnimationStarts = 0.3f;
    Ref<GameObject> _purchaseBtn, _skipBtn;
    Ref<Label> _skipBtnLabel;
    Ref<Widget> _tokensBarContainer;
    // Passed to the fade as its time, so a larger value makes it slower.
    float _fadeInSpeed = 0.4f;
    PopupAction PurchaseAction;
    // Null until the model has loaded and again after Hide.
    Ref<ModelInfo> _currentUnit;
    // Empty while the popup is closed, which makes RunAnimation return at once.
    std::optional<AncientUnitSelection> _ancientUnitSelection;
};

}  // namespace gorath
