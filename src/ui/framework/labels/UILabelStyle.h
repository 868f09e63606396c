#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace gorath {

class Label;
class UILabelStylesData;

/// Styles the label beside it by name, when a name is set or on request. An unknown name leaves
/// that aspect alone.
class UILabelStyle : public Component {
public:
    static void Describe(Fields<UILabelStyle>& fields);

    const std::string& styleFontName() const { return _styleFontName; }
    const std::string& styleSizeName() const { return _styleSizeName; }
    const std::string& styleColorAndEffectsName() const { return _styleColorAndEffectsName; }
    void SetStyleFontName(std::string value);
    void SetStyleSizeName(std::string value);
    void SetStyleColorAndEffectsName(std::string value);
    /// Set on the template only.
    const std::shared_ptr<UILabelStylesData>& styleData() const { return _styleData; }

    void RefreshStyle();

private:
    std::shared_ptr<UILabelStylesData> _styleData;
    std::string _styleFontName;
    std::string _styleSizeName;
    std::string _styleColorAndEffectsName;
    /// The label beside it, found when first styled.
    Ref<Label> _label;
};

}  // namespace gorath
