/*
 * Draws one ancient unit and reports taps on it. Init wires the click, while SetCell may be called
 * again and again as the cell is reused; the two meet in the stored data, which the click handler
 * reads at the moment of the tap, so a reused cell reports the unit it shows now.
 */
#include "screens/ancients/AncientUnitListCell.h"

#include "base/reflect/Fields.h"
#include "engine/widgets/PointerListener.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/WidgetTween.h"
#include "foundation/SafeInvoke.h"
#include "foundation/sound/GorathAudioManager.h"

namespace gorath {

void AncientUnitListCell::Describe(Fields<AncientUnitListCell>& fields) {
    fields.Base<Component>();
    fields.Add("_frameSprite", &AncientUnitListCell::_frameSprite);
    fields.Add("_unitIcon", &AncientUnitListCell::_unitIcon);
    fields.Add("_widget", &AncientUnitListCell::_widget);
    fields.Add("_tweenScale", &AncientUnitListCell::_tweenScale);
}
GORATH_REGISTER(AncientUnitListCell);

void AncientUnitListCell::Init(Action<const AncientUnitUiData&> onSelect) {
    _onSelectAction = std::move(onSelect);
    PointerListener::Of(*_widget->gameObject())->SetClick([this] {
        GorathAudioManager::GetMainMenuAudio().uiButtonMain.Play();
        // Rewound first, so that a tap during the animation starts it over.
        _tweenScale->ResetToBeginning();
        _tweenScale->PlayForward();
        SafeInvoke(_onSelectAction, shown);
    });
}

void AncientUnitListCell::SetCell(const AncientUnitUiData& data) {
    shown = data;
    _frameSprite->SetSpriteName(data.isSelected ? "Orb-Frame_selected" : "Orb-Frame");
    _unitIcon->sprite = data.unitTexture;
    // Level 0 is a locked unit; from level 1 on it gets the full colour.
    const Color tint =
        data.ancientUnitSelection.UpgradeLevel > 0 ? ENABLED_COLOUR : DISABLED_COLOUR;
    _frameSprite->color = tint;
    _unitIcon->color = tint;
}

}  // namespace gorath
