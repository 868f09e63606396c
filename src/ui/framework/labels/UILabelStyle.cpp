/*
 * Looks up three styles by name and applies them to the label on the same object. Each setter
 * stores its name and calls RefreshStyle, which applies all three aspects again, so changes made
 * directly to the label can be overwritten.
 */
#include "ui/framework/labels/UILabelStyle.h"

#include <utility>

#include "base/reflect/Fields.h"
#include "engine/widgets/Label.h"
#include "ui/framework/labels/UILabelStylesData.h"

namespace gorath {

void UILabelStyle::Describe(Fields<UILabelStyle>& fields) {
    fields.Base<Component>();
    fields.Add("_styleData", &UILabelStyle::_styleData);
    fields.Add("_styleFontName", &UILabelStyle::_styleFontName);
    fields.Add("_styleSizeName", &UILabelStyle::_styleSizeName);
    fields.Add("_styleColorAndEffectsName", &UILabelStyle::_styleColorAndEffectsName);
}
GORATH_REGISTER(UILabelStyle);

void UILabelStyle::SetStyleFontName(std::string value) {
    _styleFontName = std::move(value);
    RefreshStyle();
}

void UILabelStyle::SetStyleSizeName(std::string value) {
    _styleSizeName = std::move(value);
    RefreshStyle();
}

void UILabelStyle::SetStyleColorAndEffectsName(std::string value) {
    _styleColorAndEffectsName = std::move(value);
    RefreshStyle();
}

void UILabelStyle::RefreshStyle() {
    // Without style data the setters still store their names, which a later refresh can use.
    if (!_styleData) return;
    if (!_label) _label = GetComponent<Label>();
    // The preset points into _styleData and is used up within this statement, so no pointer to a
    // style is kept.
    _styleData->GetStyle(_styleFontName, _styleSizeName, _styleColorAndEffectsName)
        .ApplyStyleToUILabel(_label);
}

}  // namespace gorath
