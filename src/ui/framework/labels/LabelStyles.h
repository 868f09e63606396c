/*
 * Splits the look of a label into font, size, and colour with effects. Callers use the public
 * ApplyToUILabel, which checks the label and then calls the private SetToUILabel that each kind
 * overrides. A preset groups one style of each kind by pointer and owns none of them.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/widgets/Label.h"

namespace gorath {

/// One named aspect of a label's look.
struct BaseUILabelStyle {
    static void Describe(Fields<BaseUILabelStyle>& fields);

    virtual ~BaseUILabelStyle() = default;
    /// Null is ignored.
    void ApplyToUILabel(Label* label) const {
        if (label) SetToUILabel(*label);
    }

    const std::string& Name() const { return _name; }

    std::string _name;

private:
    // Reached through ApplyToUILabel, so an override can rely on having a label. A new kind of
    // style needs to implement just this and describe its fields.
    virtual void SetToUILabel(Label& label) const = 0;
};

struct UILabelStyleFont : BaseUILabelStyle {
    static void Describe(Fields<UILabelStyleFont>& fields);

    // The type is written gorath::Font because inside this struct plain Font names the accessor.
    // FontStyle below has the same clash.
    const std::shared_ptr<gorath::Font>& Font() const { return _font; }

    std::shared_ptr<gorath::Font> _font;

private:
    // Assigns the font even when it is null, unlike a missing style in a preset, which leaves the
    // label's font alone.
    void SetToUILabel(Label& label) const override { label.font = _font; }
};

struct UILabelStyleSize : BaseUILabelStyle {
    static void Describe(Fields<UILabelStyleSize>& fields);

    int FontSize() const { return _fontSize; }
    gorath::FontStyle FontStyle() const { return _fontStyle; }

    int _fontSize = 0;
    gorath::FontStyle _fontStyle = gorath::FontStyle::Normal;

private:
    void SetToUILabel(Label& label) const override;
};

struct UILabelStyleColorAndEffects : BaseUILabelStyle {
    static void Describe(Fields<UILabelStyleColorAndEffects>& fields);

    bool Gradient() const { return _gradient; }
    Color GradientTopColor() const { return _gradientTopColor; }
    Color GradientBottomColor() const { return _gradientBottomColor; }
    LabelEffect Effect() const { return _effect; }
    float EffectX() const { return _effectX; }
    float EffectY() const { return _effectY; }
    Color EffectColor() const { return _effectColor; }
    Color ColorTint() const { return _colorTint; }

    // While this is false the two colours below are not copied to a label.
    bool _gradient = false;
    Color _gradientTopColor = Color::white;
    Color _gradientBottomColor = Color::white;
    // While this is None the distance and colour of the effect are not copied either.
    LabelEffect _effect = LabelEffect::None;
    float _effectX = 0;
    float _effectY = 0;
    Color _effectColor = Color::black;
    // Always copied, so a style left at its defaults still turns the label white and removes its
    // gradient and effect.
    Color _colorTint = Color::white;

private:
    void SetToUILabel(Label& label) const override;
};

/// A whole look. What is null leaves that aspect of a label alone.
struct UILabelStylePreset {
    void ApplyStyleToUILabel(Label* label) const;

    // These point at styles held elsewhere, such as the lists of UILabelStylesData, so a preset
    // must not outlive them or be kept while those lists change.
    const UILabelStyleFont* uiLabelStyleFont = nullptr;
    const UILabelStyleSize* uiLabelStyleSize = nullptr;
    const UILabelStyleColorAndEffects* uiLabelStyleColorAndEffects = nullptr;
};

}  // namespace gorath
