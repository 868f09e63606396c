#include "ui/framework/labels/LabelStyles.h"

#include "base/reflect/Fields.h"

namespace gorath {

void BaseUILabelStyle::Describe(Fields<BaseUILabelStyle>& fields) {
    fields.Add("Name", &BaseUILabelStyle::Name);
}

void UILabelStyleFont::Describe(Fields<UILabelStyleFont>& fields) {
    fields.Base<BaseUILabelStyle>();
    fields.Add("Font", &UILabelStyleFont::Font);
}

void UILabelStyleSize::Describe(Fields<UILabelStyleSize>& fields) {
    fields.Base<BaseUILabelStyle>();
    fields.Add("FontSize", &UILabelStyleSize::FontSize);
    fields.Add("FontStyle", &UILabelStyleSize::FontStyle);
}

void UILabelStyleColorAndEffects::Describe(Fields<UILabelStyleColorAndEffects>& fields) {
    fields.Base<BaseUILabelStyle>();
    fields.Add("Gradient", &UILabelStyleColorAndEffects::Gradient);
    fields.Add("GradientTopColor", &UILabelStyleColorAndEffects::GradientTopColor);
    fields.Add("GradientBottomColor", &UILabelStyleColorAndEffects::GradientBottomColor);
    fields.Add("Effect", &UILabelStyleColorAndEffects::Effect);
    fields.Add("EffectX", &UILabelStyleColorAndEffects::EffectX);
    fields.Add("EffectY", &UILabelStyleColorAndEffects::EffectY);
    fields.Add("EffectColor", &UILabelStyleColorAndEffects::EffectColor);
    fields.Add("ColorTint", &UILabelStyleColorAndEffects::ColorTint);
}

void UILabelStyleSize::SetToUILabel(Label& label) const {
    label.fontSize = FontSize;
    label.fontStyle = FontStyle;
}

void UILabelStyleColorAndEffects::SetToUILabel(Label& label) const {
    label.applyGradient = Gradient;
    if (Gradient) {
        label.gradientTop = GradientTopColor;
        label.gradientBottom = GradientBottomColor;
    }
    label.effect = Effect;
    if (Effect != LabelEffect::None) {
        label.effectDistance = {EffectX, EffectY};
        label.effectColor = EffectColor;
    }
    label.color = ColorTint;
}

void UILabelStylePreset::ApplyStyleToUILabel(Label* label) const {
    if (uiLabelStyleFont) uiLabelStyleFont->ApplyToUILabel(label);
    if (uiLabelStyleSize) uiLabelStyleSize->ApplyToUILabel(label);
    if (uiLabelStyleColorAndEffects) uiLabelStyleColorAndEffects->ApplyToUILabel(label);
}

}  // namespace gorath
