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

    std::string Name;

private:
    virtual void SetToUILabel(Label& label) const = 0;
};

struct UILabelStyleFont : BaseUILabelStyle {
    static void Describe(Fields<UILabelStyleFont>& fields);

    std::shared_ptr<gorath::Font> Font;

private:
    void SetToUILabel(Label& label) const override { label.font = Font; }
};

struct UILabelStyleSize : BaseUILabelStyle {
    static void Describe(Fields<UILabelStyleSize>& fields);

    int FontSize = 0;
    gorath::FontStyle FontStyle = gorath::FontStyle::Normal;

private:
    void SetToUILabel(Label& label) const override;
};

struct UILabelStyleColorAndEffects : BaseUILabelStyle {
    static void Describe(Fields<UILabelStyleColorAndEffects>& fields);

    bool Gradient = false;
    Color GradientTopColor = Color::white;
    Color GradientBottomColor = Color::white;
    LabelEffect Effect = LabelEffect::None;
    float EffectX = 0;
    float EffectY = 0;
    Color EffectColor = Color::black;
    Color ColorTint = Color::white;

private:
    void SetToUILabel(Label& label) const override;
};

/// A whole look. What is null leaves that aspect of a label alone.
struct UILabelStylePreset {
    void ApplyStyleToUILabel(Label* label) const;

    const UILabelStyleFont* uiLabelStyleFont = nullptr;
    const UILabelStyleSize* uiLabelStyleSize = nullptr;
    const UILabelStyleColorAndEffects* uiLabelStyleColorAndEffects = nullptr;
};

}  // namespace gorath
