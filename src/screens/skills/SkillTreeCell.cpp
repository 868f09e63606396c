/*
 * Draws one row of the skill tree and passes taps on its skills to the list's owner. `SetUpCell`
 * ties the cell to a row, listens to that row's `RefreshState` and redraws from it, so a change in
 * the row reaches the screen through that signal. A tap goes to `ButtonClicked`, which writes
 * `Clicked` into the shared row before calling the handler given to `InitCell`. Drawing waits for
 * `Awake`, which reads the colours and the base depth.
 */
#include "screens/skills/SkillTreeCell.h"

#include <algorithm>
#include <string>

#include "app/GameManager.h"
#include "base/reflect/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/DragScroll.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/TouchArea.h"
#include "engine/widgets/WidgetTweens.h"
#include "foundation/sound/GorathAudioManager.h"
#include "foundation/text/Strings.h"
#include "gamedata/skills/SkillPointGroupData.h"
#include "service/LocalPlayerManager.h"
#include "ui/framework/labels/LabelStyles.h"
#include "ui/framework/labels/UILabelStylesData.h"
#include "ui/framework/list/ScrollView.h"

namespace gorath {

namespace {

bool FirstSelectionSeen() {
    return GameManager::PlayerProfile().Model->TipsSeen.contains(
        SkillTreePopup::FIRST_SELECTION_TIP);
}

// Number of leading positions that both lists have, so that one index is valid in either.
template <class Slots, class Count>
std::size_t Shared(const Slots& slots, const Count& count) {
    return std::min(slots.size(), count.size());
}

}  // namespace

void SkillTreeCell::SkillIconObject::Describe(Fields<SkillIconObject>& fields) {
    using S = SkillIconObject;
    fields.Add("btnSkill", &S::btnSkill);
    fields.Add("btnSprite_frame", &S::btnSprite_frame);
    fields.Add("btnSprite_glow", &S::btnSprite_glow);
    fields.Add("Sprite2D", &S::Sprite2D);
    fields.Add("tweenScale", &S::tweenScale);
    fields.Add("btnSkillBoxCollider", &S::btnSkillBoxCollider);
}

void SkillTreeCell::Describe(Fields<SkillTreeCell>& fields) {
    using C = SkillTreeCell;
    fields.Base<Component>();
    fields.Add("lblName", &C::_lblName);
    fields.Add("lblDescription", &C::_lblDescription);
    fields.Add("fillSprite", &C::_fillSprite);
    fields.Add("notificationTutorial", &C::_notificationTutorial);
    fields.Add("icons", &C::icons);
    fields.Add("labelStylesData", &C::labelStylesData);
    fields.Add("notificationBadge", &C::_notificationBadge);
}
GORATH_REGISTER(SkillTreeCell);

void SkillTreeCell::Awake() {
    if (labelStylesData) {
        if (const auto* white = labelStylesData->GetColorAndEffectsStyle("White"))
            _whiteColor = white->ColorTint();
        if (const auto* back = labelStylesData->GetColorAndEffectsStyle("BackgroundColor"))
            _backgroundColor = back->ColorTint();
    }
    for (const SkillIconObject& slot : icons) {
        // Read before `SetIcon` first writes a depth, as the offsets are added to it. Each slot
        // overwrites the last, so the final sprite's depth serves the whole row.
        if (slot.Sprite2D) baseDepth = slot.Sprite2D->depth;
        if (!slot.btnSkill) continue;
        if (const Ref<Button> button = slot.btnSkill->GetComponent<Button>()) {
            button->onClick.Connect(
                this, [this, sender = slot.btnSkill.get()] { ButtonClicked(sender); });
        }
    }
    _awake = true;
    // A row laid out while the list was hidden is drawn now that its parts are ready.
    if (_skill) SetUpCell(_skill);
}

void SkillTreeCell::InitCell(Action<const Row&> onSkillClicked, Action<bool> onFirstSelectionDone) {
    _onSkillClicked = std::move(onSkillClicked);
    _onFirstSelectionDone = std::move(onFirstSelectionDone);
}

// The row is shared with the popup's list and can outlive the cell, while its signal holds a
// handler that uses `this`.
void SkillTreeCell::OnDestroy() {
    if (_skill) _skill->RefreshState.DisconnectAll(this);
}

void SkillTreeCell::SetUpCell(const Row& skill) {
    // Cells are reused for other rows. Without this the former row would still redraw the cell
    // with its own data, and a redraw of the same row would connect a second time.
    if (_skill) _skill->RefreshState.DisconnectAll(this);
    _skill = skill;
    if (!_skill) return;
    _skill->RefreshState.Connect(this, [this](const Row& row) { SetUpCell(row); });
    if (!_awake) return;

    const SkillTreePopup::SkillTreeObject& row = *_skill;
    _lblName->text = Strings::Get("SKILL_TREE_LEVEL") + " " + std::to_string(row.skill->level);
    _fillSprite->SetSpriteName(row.Current ? BACKGROUND_CURRENT_LEVEL : BACKGROUND_LEVEL);
    _fillSprite->color = row.Current ? _whiteColor : _backgroundColor;
    // Marks a row that is open but has no choice yet; a `Selection` of -1 means none.
    if (_notificationBadge)
        _notificationBadge->gameObject()->SetActive(row.Enabled && row.Selection < 0);
    SetIcon(row);
    SetSelection(row);
    SetClick(row);
}

void SkillTreeCell::SetIcon(const SkillTreePopup::SkillTreeObject& row) {
    const float alpha = row.Enabled ? 1 : LOCKED_ALPHA;
    for (std::size_t i = 0; i < Shared(icons, row.skillicons); ++i) {
        const SkillIconObject& slot = icons[i];
        if (slot.Sprite2D) {
            slot.Sprite2D->sprite = row.skillicons[i].sprite;
            // Counts from the stored base, not from the present depth, so redrawing doesn't pile
            // up: base 10 and offset 3 give 13 every time.
            slot.Sprite2D->depth = baseDepth + row.skillicons[i].spriteDepth;
            slot.Sprite2D->MarkChanged();
        }
        if (slot.btnSkill) {
            if (const Ref<Widget> face = slot.btnSkill->GetComponent<Widget>())
                face->SetAlpha(alpha);
        }
    }
    _lblName->SetAlpha(alpha);
    _lblDescription->SetAlpha(alpha);
}

void SkillTreeCell::SetSelection(const SkillTreePopup::SkillTreeObject& row) {
    for (std::size_t i = 0; i < icons.size(); ++i) {
        // Runs over every slot, so the glow of an earlier choice goes out; a `Selection` of -1
        // matches no slot and leaves them all dark.
        if (icons[i].btnSprite_glow)
            icons[i].btnSprite_glow->SetActive(static_cast<int>(i) == row.Selection);
    }
}

void SkillTreeCell::SetClick(const SkillTreePopup::SkillTreeObject& row) {
    _lblDescription->text =
        Strings::Get(row.Enabled ? "SKILL_TREE_NONE_SELECTED" : "SKILL_TREE_LOCKED");
    const auto& skills = row.skill->skillPoints;
    for (std::size_t i = 0; i < Shared(icons, skills); ++i) {
        const int slot = static_cast<int>(i);
        // The frame follows the tapped skill and the glow the chosen one. In a locked row a tap
        // moves the frame only, since the popup stores a choice just for enabled rows.
        if (icons[i].btnSprite_frame)
            icons[i].btnSprite_frame->SetSpriteName(slot == row.Clicked ? FRAME_SELECTED : FRAME);
        if (slot == row.Selection) _lblDescription->text = skills[i]->localizedName();
    }
}

void SkillTreeCell::OnEnable() {
    // Until the first-choice tip is seen, a row that becomes active with nothing tapped holds the
    // list still. Only row 0, once enabled, shows its notice as well.
    if (!_skill || FirstSelectionSeen() || _skill->Clicked != -1) return;
    EnableTutorialNotification(_skill->Enabled && _skill->index == 0);
    SetListScrolls(false);
}

void SkillTreeCell::EnableTutorialNotification(bool enabled) {
    if (!_notificationTutorial) return;
    _notificationTutorial->transform()->SetLocalScale(enabled ? Vector3::one : Vector3{});
    _notificationTutorial->SetActive(enabled);
}

void SkillTreeCell::ButtonClicked(const GameObject* sender) {
    if (!_skill) return;
    // Keeps the row alive through the handlers below, which can lead back into `SetUpCell` and
    // assign `_skill` again.
    const Row row = _skill;
    EnableTutorialNotification(false);
    if (row->Enabled && row->index == 0) SafeInvoke(_onFirstSelectionDone, true);
    // Comes after the first-choice handler, through which the popup frees the list for a tap in
    // row 0. Taps in other rows free it only if the row is enabled and the tip was seen.
    if (!ListScrolls()) SetListScrolls(row->Enabled && FirstSelectionSeen());
    for (std::size_t i = 0; i < icons.size(); ++i) {
        if (icons[i].btnSkill.get() != sender) continue;
        if (icons[i].tweenScale) {
            icons[i].tweenScale->ResetToBeginning();
            icons[i].tweenScale->PlayForward();
        }
        const int index = static_cast<int>(i);
        // A second tap on the same skill replays the tween but calls no handler and plays no
        // sound.
        if (index == row->Clicked) return;
        // Must be set before the handler runs, because the popup reads it to fill its panel and
        // store the choice. Going from 0 to 2 in an enabled row, the popup sees 2, makes it the
        // `Selection` and raises `RefreshState`, which redraws frame and glow here.
        row->Clicked = index;
        SafeInvoke(_onSkillClicked, row);
        GorathAudioManager::GetMainMenuAudio().uiSelectSkill.Play();
        return;
    }
}

bool SkillTreeCell::ListScrolls() const {
    const Ref<DragScroll> drag =
        _skill && _skill->scrollView ? _skill->scrollView->uiScrollView() : nullptr;
    // Without a row, list or drag component this answers true, so `ButtonClicked` finds nothing to
    // release.
    return !drag || drag->enabled();
}

void SkillTreeCell::SetListScrolls(bool enabled) const {
    if (!_skill || !_skill->scrollView) return;
    if (const Ref<DragScroll> drag = _skill->scrollView->uiScrollView()) drag->SetEnabled(enabled);
}

}  // namespace gorath
