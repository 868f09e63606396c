#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace gorath {

class UILabelStylesData;

/// Styles the label beside it by name, when a name is set or on request. An unknown name leaves
/// that aspect alone.
class UILabelStyle : public Component {
public:
    static void Describe(Fields<UILabelStyle>& fields);

    const std::string& styleFontName() const { return fontName; }
    const std::string& styleSizeName() const { return sizeName; }
    const std::string& styleColorAndEffectsName() const { return colorAndEffectsName; }
    void SetStyleFontName(std::string value);
    void SetStyleSizeName(std::string value);
    void SetStyleColorAndEffectsName(std::string value);

    void RefreshStyle();

    std::shared_ptr<UILabelStylesData> styleData;

private:
    std::string fontName;
    std::string sizeName;
    std::string colorAndEffectsName;
};

}  // namespace gorath
