/*
 * Writes the values of named styles into a label. A preset hands the label to each style it holds,
 * and each kind sets fields that the others do not touch. The Describe functions register the
 * fields under their own names.
 */
#include "ui/framework/labels/LabelStyles.h"

#include "base/reflect/Fields.h"

namespace gorath {

void BaseUILabelStyle::Describe(Fields<BaseUILabelStyle>& fields) {
    fields.Add("_name", &BaseUILabelStyle::_name);
}

void UILabelStyleFont::Describe(Fields<UILabelStyleFont>& fields) {
    // Adds _name as well, without which a described style could not be found by name.
    fields.Base<BaseUILabelStyle>();
    fields.Add("_font", &UILabelStyleFont::_font);
}

void UILabelStyleSize::Describe(Fields<UILabelStyleSize>& fields) {
    fields.Base<BaseUILabelStyle>();
    fields.Add("_fontSize", &UILabelStyleSize::_fontSize);
    fields.Add("_fontStyle", &UILabelStyleSize::_fontStyle);
}

void UILabelStyleColorAndEffects::Describe(Fields<UILabelStyleColorAndEffects>& fields) {
    fields.Base<BaseUILabelStyle>();
    fields.Add("_gradient", &UILabelStyleColorAndEffects::_gradient);
    fields.Add("_gradientTopColor", &UILabelStyleColorAndEffects::_gradientTopColor);
    fields.Add("_gradientBottomColor", &UILabelStyleColorAndEffects::_gradientBottomColor);
    fields.Add("_effect", &UILabelStyleColorAndEffects::_effect);
    fields.Add("_effectX", &UILabelStyleColorAndEffects::_effectX);
    fields.Add("_effectY", &UILabelStyleColorAndEffects::_effectY);
    fields.Add("_effectColor", &UILabelStyleColorAndEffects::_effectColor);
    fields.Add("_colorTint", &UILabelStyleColorAndEffects::_colorTint);
}

void UILabelStyleSize::SetToUILabel(Label& label) const {
    label.fontSize = _fontSize;
    label.fontStyle = _fontStyle;
}

void UILabelStyleColorAndEffects::SetToUILabel(Label& label) const {
    // Written even when false, so that a gradient left by an earlier style is switched off. The
    // label's two gradient colours then keep their old values.
    label.applyGradient = _gradient;
    if (_gradient) {
        label.gradientTop = _gradientTopColor;
        label.gradientBottom = _gradientBottomColor;
    }
    label.effect = _effect;
    // None has already been written above and turns off an earlier effect, so its distance and
    // colour need no update.
    if (_effect != LabelEffect::None) {
        label.effectDistance = {_effectX, _effectY};
        label.effectColor = _effectColor;
    }
    // Applies with or without a gradient or an effect.
    label.color = _colorTint;
}

// The label may be null, since ApplyToUILabel checks it for each style.
void UILabelStylePreset::ApplyStyleToUILabel(Label* label) const {
    if (uiLabelStyleFont) uiLabelStyleFont->ApplyToUILabel(label);
    if (uiLabelStyleSize) uiLabelStyleSize->ApplyToUILabel(label);
    if (uiLabelStyleColorAndEffects) uiLabelStyleColorAndEffects->ApplyToUILabel(label);
}

}  // namespace gorath
