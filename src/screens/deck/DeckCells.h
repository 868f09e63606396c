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
/// `RefreshAction`. The cells of the three lists share their frame, size, tap target and tap
/// feedback here; each keeps its picture, name label, tap callback and shown item under its own
/// names, which the shared work reaches through the accessors below.
class DeckCell : public Component {
public:
    static void Describe(Fields<DeckCell>& fields);

    void InitCell(Action<std::shared_ptr<DeckIcon>> clicked) { TapCallback() = std::move(clicked); }
    void SetUpCell(std::shared_ptr<DeckIcon> item);
    const std::shared_ptr<DeckIcon>& item() const { return const_cast<DeckCell*>(this)->Shown(); }

    /// Its size, by which the rows space their icons.
    Ref<Widget> widget;
    Ref<Button> expandButton;

protected:
    virtual void Redraw() = 0;
    virtual void OnTapped() {}
    virtual Ref<SpriteWidget>& Picture() = 0;
    virtual Ref<Label>& NameLabel() = 0;
    virtual Action<std::shared_ptr<DeckIcon>>& TapCallback() = 0;
    virtual std::shared_ptr<DeckIcon>& Shown() = 0;

    void Awake() override;
    void OnDestroy() override;

    Color _whiteColor = Color::white;
    Color _yellowColor = Color::white;
    Ref<SpriteWidget> _frame;
    Ref<WidgetTween> _tweenScale;
    std::shared_ptr<UILabelStylesData> labelStylesData;

private:
    void Tap();
};

/// What the unit and spell icons share: the glow of an icon new in the tutorial, and the lock.
class OrbCell : public DeckCell {
public:
    static constexpr float LOCKED_ALPHA_VALUE = 0.3f;

    static void Describe(Fields<OrbCell>& fields);

    Ref<SpriteWidget> _tutorialGlow;
    /// The cell's own widget, whose alpha shows the locked state.
    Ref<Widget> _parentWidget;

protected:
    void Awake() override;
    virtual const char* FrameSprite(bool clicked) const = 0;

private:
    void Redraw() override;
    void OnTapped() override;
};

/// An icon of the unit list.
class UnitCell : public OrbCell {
public:
    static constexpr const char* FRAME_SPRITE = "Orb-Frame";
    static constexpr const char* FRAME_SELECTED_SPRITE = "Orb-Frame_selected";

    static void Describe(Fields<UnitCell>& fields);

    Ref<Label> _lblUnitName;
    Ref<SpriteWidget> _unitTexture;
    Action<std::shared_ptr<DeckIcon>> _onUnitClicked;
    /// Each a `UnitCellObject`.
    std::shared_ptr<DeckIcon> _unitCellObject;

private:
    const char* FrameSprite(bool clicked) const override {
        return clicked ? FRAME_SELECTED_SPRITE : FRAME_SPRITE;
    }
    Ref<SpriteWidget>& Picture() override { return _unitTexture; }
    Ref<Label>& NameLabel() override { return _lblUnitName; }
    Action<std::shared_ptr<DeckIcon>>& TapCallback() override { return _onUnitClicked; }
    std::shared_ptr<DeckIcon>& Shown() override { return _unitCellObject; }
};

/// An icon of the spell list.
class SpellCell : public OrbCell {
public:
    static constexpr const char* FRAME_GOLD = "Orb-Frame_selected";
    static constexpr const char* FRAME_GRAY = "Orb-Frame";

    static void Describe(Fields<SpellCell>& fields);

    Ref<SpriteWidget> _spell_icon;
    Ref<Label> _lblSpellName;
    Action<std::shared_ptr<DeckIcon>> onSpellClick;
    /// Each a `SpellCellObject`.
    std::shared_ptr<DeckIcon> _spellObject;

private:
    const char* FrameSprite(bool clicked) const override {
        return clicked ? FRAME_GOLD : FRAME_GRAY;
    }
    Ref<SpriteWidget>& Picture() override { return _spell_icon; }
    Ref<Label>& NameLabel() override { return _lblSpellName; }
    Action<std::shared_ptr<DeckIcon>>& TapCallback() override { return onSpellClick; }
    std::shared_ptr<DeckIcon>& Shown() override { return _spellObject; }
};

/// An icon of the ancient list, with its level and its progress in tokens.
class AncientCell : public DeckCell {
public:
    static constexpr const char* FRAME_GOLD = "gold_frame_ancient";
    static constexpr const char* FRAME_GRAY = "stone_frame_ancient";
    static constexpr float LOCKED_ALPHA_VALUE = 0.3f;

    static void Describe(Fields<AncientCell>& fields);

    void SetDisabledState(bool disabled);
    const std::shared_ptr<DeckIcon>& ancientObject() const { return _ancientObject; }

    Color _partialLevelBarColor = Color::white;
    Color _fullLevelBarColor = Color::white;
    /// The token bar; its foreground takes the bar's colour.
    Ref<ProgressBar> _progressSprite;
    Ref<Label> _progressLabel;
    Ref<Label> _levelLabel;
    Ref<SpriteWidget> _levelLock;
    Ref<SpriteWidget> _ancientIcon;
    Ref<Label> _lblAncientName;
    Action<std::shared_ptr<DeckIcon>> _onAncientClick;

private:
    void Redraw() override;
    Ref<SpriteWidget>& Picture() override { return _ancientIcon; }
    Ref<Label>& NameLabel() override { return _lblAncientName; }
    Action<std::shared_ptr<DeckIcon>>& TapCallback() override { return _onAncientClick; }
    std::shared_ptr<DeckIcon>& Shown() override { return _ancientObject; }

    /// Each an `AncientCellObject`.
    std::shared_ptr<DeckIcon> _ancientObject;
};

}  // namespace gorath
