#pragma once

#include <memory>

#include "base/math/Color.h"
#include "engine/scene/Component.h"
#include "foundation/SafeInvoke.h"
#include "screens/deck/DeckItems.h"

namespace gorath {

class Button;
class ProgressBar;
class Label;
class SpriteWidget;
class UILabelStylesData;
class Widget;
class WidgetTween;

/// An icon of a deck row. It shows one icon item after another and redraws on the item's
/// `RefreshAction`. The cells of the three lists share their frame, icon, name label and tap
/// feedback here, under one set of names.
class DeckCell : public Component {
public:
    static void Describe(Fields<DeckCell>& fields);

    void InitCell(Action<std::shared_ptr<DeckIcon>> clicked) { onClicked = std::move(clicked); }
    void SetUpCell(std::shared_ptr<DeckIcon> item);
    const std::shared_ptr<DeckIcon>& item() const { return shown; }

    /// Its size, by which the rows space their icons.
    Ref<Widget> widget;
    Ref<Button> expandButton;

protected:
    virtual void Redraw() = 0;
    virtual void OnTapped() {}

    void Awake() override;
    void OnDestroy() override;

    Color _whiteColor = Color::white;
    Color _yellowColor = Color::white;
    Ref<SpriteWidget> _frame;
    Ref<SpriteWidget> icon;
    Ref<Label> nameLabel;
    Ref<WidgetTween> _tweenScale;
    std::shared_ptr<UILabelStylesData> labelStylesData;

private:
    void Tap();

    Action<std::shared_ptr<DeckIcon>> onClicked;
    std::shared_ptr<DeckIcon> shown;
};

/// An icon of the unit or spell list.
class UnitCell : public DeckCell {
public:
    static constexpr float LOCKED_ALPHA_VALUE = 0.3f;
    static constexpr const char* FRAME_SPRITE = "Orb-Frame";
    static constexpr const char* FRAME_SELECTED_SPRITE = "Orb-Frame_selected";

    static void Describe(Fields<UnitCell>& fields);

    Ref<SpriteWidget> _tutorialGlow;

private:
    void Redraw() override;
    void OnTapped() override;
};

/// A unit cell in all but its item; its frames are the unit cell's under the spell list's names.
class SpellCell : public UnitCell {
public:
    static constexpr const char* FRAME_GOLD = FRAME_SELECTED_SPRITE;
    static constexpr const char* FRAME_GRAY = FRAME_SPRITE;

    static void Describe(Fields<SpellCell>& fields) { fields.Base<UnitCell>(); }
};

/// An icon of the ancient list, with its level and its progress in tokens.
class AncientCell : public DeckCell {
public:
    static constexpr const char* FRAME_GOLD = "gold_frame_ancient";
    static constexpr const char* FRAME_GRAY = "stone_frame_ancient";
    static constexpr float LOCKED_ALPHA_VALUE = 0.3f;

    static void Describe(Fields<AncientCell>& fields);

    void SetDisabledState(bool disabled);

    Color _partialLevelBarColor = Color::white;
    Color _fullLevelBarColor = Color::white;
    /// The token bar; its foreground takes the bar's colour.
    Ref<ProgressBar> _progressSprite;
    Ref<Label> _progressLabel;
    Ref<Label> _levelLabel;
    Ref<SpriteWidget> _levelLock;

private:
    void Redraw() override;
};

}  // namespace gorath
