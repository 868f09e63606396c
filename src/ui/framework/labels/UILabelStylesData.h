#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Asset.h"
#include "ui/framework/labels/LabelStyles.h"

namespace gorath {

/// The named fonts, sizes and colours of the menus. Code also uses it as its palette.
class UILabelStylesData : public Asset {
public:
    static void Describe(Fields<UILabelStylesData>& fields);

    // The names of each kind, in the order of the asset, for choosing among them.
    std::vector<std::string> GetFontNames() const;
    std::vector<std::string> GetSizeNames() const;
    std::vector<std::string> GetColorAndEffectsNames() const;

    // Null for an empty or unknown name.
    const UILabelStyleFont* GetFontStyle(std::string_view styleName) const;
    const UILabelStyleSize* GetSizeStyle(std::string_view styleName) const;
    const UILabelStyleColorAndEffects* GetColorAndEffectsStyle(std::string_view styleName) const;

    UILabelStylePreset GetStyle(std::string_view fontName, std::string_view sizeName,
                                std::string_view colorAndEffectsName) const;

private:
    std::vector<UILabelStyleFont> _fontList;
    std::vector<UILabelStyleSize> _sizeList;
    std::vector<UILabelStyleColorAndEffects> _colorAndEffectsList;
};

}  // namespace gorath
