/*
 * Draws the icons of the deck lists and handles taps on them. A cell takes its item through
 * SetUpCell, redraws at once and again whenever that item raises RefreshAction, until another item
 * or destruction cuts the connection. A tap on the button gives feedback and then hands the item
 * to the callback from InitCell. The base does this through accessors that the concrete cells
 * override, while OrbCell and AncientCell supply the drawing. Awake has to run before the first
 * item arrives, since drawing uses what it sets up.
 */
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
    fields.Add("_frame", &DeckCell::_frame);
    fields.Add("_tweenScale", &DeckCell::_tweenScale);
    fields.Add("labelStylesData", &DeckCell::labelStylesData);
}

// Both colours start as white, so a missing styles object or style leaves the names white.
void DeckCell::Awake() {
    if (labelStylesData) {
        if (const auto* white = labelStylesData->GetColorAndEffectsStyle("White"))
            _whiteColor = white->ColorTint();
        if (const auto* yellow = labelStylesData->GetColorAndEffectsStyle("Yellow"))
            _yellowColor = yellow->ColorTint();
    }
    if (expandButton) expandButton->onClick.Connect(this, [this] { Tap(); });
}

// The item is shared and may outlive the cell, while its handler holds a bare this, so the
// connection has to end here.
void DeckCell::OnDestroy() {
    if (const std::shared_ptr<DeckIcon>& shown = Shown()) shown->RefreshAction.DisconnectAll(this);
}

// A null item only unbinds: the widgets keep what they last showed, and taps are ignored from then
// on.
void DeckCell::SetUpCell(std::shared_ptr<DeckIcon> item) {
    std::shared_ptr<DeckIcon>& shown = Shown();
    // Comes before the move, which loses the old item; otherwise that item would go on redrawing
    // this cell, and binding the same item twice would connect it twice.
    if (shown) shown->RefreshAction.DisconnectAll(this);
    shown = std::move(item);
    if (!shown) return;
    shown->RefreshAction.Connect(this, [this] { Redraw(); });
    Redraw();
}

void DeckCell::Tap() {
    // A copy, so that a callback that rebinds this cell cannot drop the item while it is in use.
    const std::shared_ptr<DeckIcon> tapped = Shown();
    if (!tapped) return;
    deck::Sounds().uiButtonSelect.Play();
    // Runs before the callback, so that a redraw set off there already finds the icon marked as
    // seen.
    OnTapped();
    if (_tweenScale) {
        _tweenScale->ResetToBeginning();
        _tweenScale->PlayForward();
    }
    SafeInvoke(TapCallback(), tapped);
}

void OrbCell::Describe(Fields<OrbCell>& fields) {
    fields.Base<DeckCell>();
    fields.Add("_tutorialGlow", &OrbCell::_tutorialGlow);
}

void OrbCell::Awake() {
    DeckCell::Awake();
    _parentWidget = GetComponent<Widget>();
}

void UnitCell::Describe(Fields<UnitCell>& fields) {
    fields.Base<OrbCell>();
    fields.Add("_lblUnitName", &UnitCell::_lblUnitName);
    fields.Add("_unitTexture", &UnitCell::_unitTexture);
}
GORATH_REGISTER(UnitCell);

void SpellCell::Describe(Fields<SpellCell>& fields) {
    fields.Base<OrbCell>();
    fields.Add("_spell_icon", &SpellCell::_spell_icon);
    fields.Add("_lblSpellName", &SpellCell::_lblSpellName);
}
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

// An item that is not a unit must be a spell, as the reference cast throws std::bad_cast
// otherwise. Each kind has its own seen list: with id 7 in newSeenUnitsList, unit 7 no longer
// counts as new, but spell 7 still can.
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

// Needs a bound item, which SetUpCell ensures by returning early on null. A locked icon gets alpha
// 0.3, the name "?", no glow even if new, and no touches.
void OrbCell::Redraw() {
    const DeckIcon& shownItem = *item();
    const OrbLook look = LookOf(shownItem);
    Label& name = *NameLabel();
    SpriteWidget& picture = *Picture();
    _parentWidget->SetAlpha(look.unlocked ? 1 : LOCKED_ALPHA_VALUE);
    name.text = look.unlocked ? look.name : "?";
    if (_tutorialGlow) _tutorialGlow->gameObject()->SetActive(look.unlocked && look.isNew);
    TouchArea::Of(*expandButton->gameObject())->SetEnabled(look.unlocked);
    picture.sprite = shownItem.Texture();
    picture.MarkChanged();
    _frame->SetSpriteName(FrameSprite(shownItem.Clicked));
    name.color = shownItem.Clicked ? _yellowColor : _whiteColor;
}

// Adds the id to the list that LookOf reads, so the glow goes out at the next redraw, not here.
void OrbCell::OnTapped() {
    TutorialManager& tutorial = deck::Tutorial();
    if (dynamic_cast<const UnitCellObject*>(item().get()))
        tutorial.newSeenUnitsList.push_back(item()->Id());
    else
        tutorial.newSeenSpellsList.push_back(item()->Id());
}

void AncientCell::Describe(Fields<AncientCell>& fields) {
    fields.Base<DeckCell>();
    fields.Add("_partialLevelBarColor", &AncientCell::_partialLevelBarColor);
    fields.Add("_fullLevelBarColor", &AncientCell::_fullLevelBarColor);
    fields.Add("_progressSprite", &AncientCell::_progressSprite);
    fields.Add("_progressLabel", &AncientCell::_progressLabel);
    fields.Add("_levelLabel", &AncientCell::_levelLabel);
    fields.Add("_levelLock", &AncientCell::_levelLock);
    fields.Add("_ancientIcon", &AncientCell::_ancientIcon);
    fields.Add("_lblAncientName", &AncientCell::_lblAncientName);
}
GORATH_REGISTER(AncientCell);

// Sets every widget both ways, because the cell is reused for other items. Level 0 shows the lock,
// hides the level label and dims the picture; level 2 does the opposite and shows the 2.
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
    _lblAncientName->text = selection.unit->unitData->localizedName();
    _ancientIcon->sprite = shownItem.Texture();
    _ancientIcon->MarkChanged();
    _frame->SetSpriteName(shownItem.Clicked ? FRAME_GOLD : FRAME_GRAY);
    _lblAncientName->color = shownItem.Clicked ? _yellowColor : _whiteColor;
}

void AncientCell::SetDisabledState(bool disabled) {
    _ancientIcon->SetAlpha(disabled ? LOCKED_ALPHA_VALUE : 1);
}

}  // namespace gorath
