#include "screens/deck/DeckCells.h"

#include <algorithm>

#include "base/reflect/Fields.h"
#include "base/text/Format.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/TouchArea.h"
#include "engine/widgets/WidgetTween.h"
#include "screens/deck/DeckRules.h"
#include "screens/deck/DeckServices.h"
#include "ui/framework/labels/LabelStyles.h"
#include "ui/framework/labels/UILabelStylesData.h"

namespace gorath {

void DeckCell::Describe(Fields<DeckCell>& fields) {
    fields.Base<Component>();
    fields.Add("widget", &DeckCell::widget);
    fields.Add("expandButton", &DeckCell::expandButton);
    fields.Add("frame", &DeckCell::_frame);
    fields.Add("icon", &DeckCell::icon);
    fields.Add("nameLabel", &DeckCell::nameLabel);
    fields.Add("tweenScale", &DeckCell::_tweenScale);
    fields.Add("labelStylesData", &DeckCell::labelStylesData);
}

void DeckCell::Awake() {
    if (labelStylesData) {
        if (const auto* white = labelStylesData->GetColorAndEffectsStyle("White"))
            _whiteColor = white->ColorTint;
        if (const auto* yellow = labelStylesData->GetColorAndEffectsStyle("Yellow"))
            _yellowColor = yellow->ColorTint;
    }
    if (expandButton) expandButton->onClick.Connect(this, [this] { Tap(); });
}

void DeckCell::OnDestroy() {
    if (shown) shown->RefreshAction.DisconnectAll(this);
}

void DeckCell::SetUpCell(std::shared_ptr<DeckIcon> item) {
    if (shown) shown->RefreshAction.DisconnectAll(this);
    shown = std::move(item);
    if (!shown) return;
    shown->RefreshAction.Connect(this, [this] { Redraw(); });
    Redraw();
}

void DeckCell::Tap() {
    if (!shown) return;
    deck::Sounds().uiButtonSelect.Play();
    OnTapped();
    if (_tweenScale) {
        _tweenScale->ResetToBeginning();
        _tweenScale->PlayForward();
    }
    const std::shared_ptr<DeckIcon> tapped = shown;
    SafeInvoke(onClicked, tapped);
}

void UnitCell::Describe(Fields<UnitCell>& fields) {
    fields.Base<DeckCell>();
    fields.Add("tutorialGlow", &UnitCell::_tutorialGlow);
}
GORATH_REGISTER(UnitCell);
GORATH_REGISTER(SpellCell);

namespace {

/// What the unit and spell icons have in common.
struct OrbLook {
    bool unlocked;
    bool isNew;
    std::string name;
};

bool Holds(const std::vector<int>& ids, int id) {
    return std::ranges::count(ids, id) > 0;
}

OrbLook LookOf(const DeckIcon& item) {
    const TutorialManager& tutorial = deck::Tutorial();
    if (const auto* unit = dynamic_cast<const UnitCellObject*>(&item))
        return {unit->unlocked,
                unit->isNewInTheList && !Holds(tutorial.newSeenUnitsList, unit->Id()),
                unit->unitData->localizedName()};
    const auto& spell = dynamic_cast<const SpellCellObject&>(item);
    return {spell.unlocked, spell.isNewInTheList && !Holds(tutorial.newSeenSpellsList, spell.Id()),
            spell.spellData->localizedName()};
}

}  // namespace

void UnitCell::Redraw() {
    const DeckIcon& shownItem = *item();
    const OrbLook look = LookOf(shownItem);
    widget->SetAlpha(look.unlocked ? 1 : LOCKED_ALPHA_VALUE);
    nameLabel->text = look.unlocked ? look.name : "?";
    if (_tutorialGlow) _tutorialGlow->gameObject()->SetActive(look.unlocked && look.isNew);
    TouchArea::Of(*expandButton->gameObject())->SetEnabled(look.unlocked);
    icon->sprite = shownItem.Texture();
    icon->MarkChanged();
    _frame->SetSpriteName(shownItem.Clicked ? FRAME_SELECTED_SPRITE : FRAME_SPRITE);
    nameLabel->color = shownItem.Clicked ? _yellowColor : _whiteColor;
}

void UnitCell::OnTapped() {
    TutorialManager& tutorial = deck::Tutorial();
    if (dynamic_cast<const UnitCellObject*>(item().get()))
        tutorial.newSeenUnitsList.push_back(item()->Id());
    else
        tutorial.newSeenSpellsList.push_back(item()->Id());
}

void AncientCell::Describe(Fields<AncientCell>& fields) {
    fields.Base<DeckCell>();
    fields.Add("partialLevelBarColor", &AncientCell::_partialLevelBarColor);
    fields.Add("fullLevelBarColor", &AncientCell::_fullLevelBarColor);
    fields.Add("progressSprite", &AncientCell::_progressSprite);
    fields.Add("progressLabel", &AncientCell::_progressLabel);
    fields.Add("levelLabel", &AncientCell::_levelLabel);
    fields.Add("levelLock", &AncientCell::_levelLock);
}
GORATH_REGISTER(AncientCell);

void AncientCell::Redraw() {
    const auto& shownItem = dynamic_cast<const AncientCellObject&>(*item());
    const AncientUnitSelection& selection = shownItem.ancientUnitSelectionData;
    const bool locked = selection.UpgradeLevel <= 0;
    _levelLabel->gameObject()->SetActive(!locked);
    _levelLabel->text = ToText(selection.UpgradeLevel);
    _levelLock->gameObject()->SetActive(locked);

    const deck::TokenBar bar = deck::TokenBarFor(selection);
    _progressSprite->SetValue(bar.fill);
    _progressLabel->gameObject()->SetActive(!bar.counter.empty());
    _progressLabel->text = bar.counter;
    if (_progressSprite->foreground)
        _progressSprite->foreground->color = bar.full ? _fullLevelBarColor : _partialLevelBarColor;

    SetDisabledState(selection.UpgradeLevel == 0);
    nameLabel->text = selection.unit->unitData->localizedName();
    icon->sprite = shownItem.Texture();
    icon->MarkChanged();
    _frame->SetSpriteName(shownItem.Clicked ? FRAME_GOLD : FRAME_GRAY);
    nameLabel->color = shownItem.Clicked ? _yellowColor : _whiteColor;
}

void AncientCell::SetDisabledState(bool disabled) {
    icon->SetAlpha(disabled ? LOCKED_ALPHA_VALUE : 1);
}

}  // namespace gorath
