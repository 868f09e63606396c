#include "ui/framework/labels/UILabelStyle.h"

#include <utility>

#include "base/reflect/Fields.h"
#include "ui/framework/labels/UILabelStylesData.h"

namespace gorath {

void UILabelStyle::Describe(Fields<UILabelStyle>& fields) {
    fields.Base<Component>();
    fields.Add("styleData", &UILabelStyle::styleData);
    fields.Add("fontName", &UILabelStyle::fontName);
    fields.Add("sizeName", &UILabelStyle::sizeName);
    fields.Add("colorAndEffectsName", &UILabelStyle::colorAndEffectsName);
}
GORATH_REGISTER(UILabelStyle);

void UILabelStyle::SetStyleFontName(std::string value) {
    fontName = std::move(value);
    RefreshStyle();
}

void UILabelStyle::SetStyleSizeName(std::string value) {
    sizeName = std::move(value);
    RefreshStyle();
}

void UILabelStyle::SetStyleColorAndEffectsName(std::string value) {
    colorAndEffectsName = std::move(value);
    RefreshStyle();
}

void UILabelStyle::RefreshStyle() {
    if (!styleData) return;
    styleData->GetStyle(fontName, sizeName, colorAndEffectsName)
        .ApplyStyleToUILabel(GetComponent<Label>());
}

}  // namespace gorath
