#include "ui/framework/labels/UILabelStylesData.h"

#include <algorithm>

#include "base/reflect/Fields.h"

namespace gorath {

namespace {

template <class Style>
const Style* Find(const std::vector<Style>& styles, std::string_view name) {
    const auto found = std::ranges::find(styles, name, &Style::Name);
    return name.empty() || found == styles.end() ? nullptr : &*found;
}

template <class Style>
std::vector<std::string> NamesOf(const std::vector<Style>& styles) {
    std::vector<std::string> names;
    for (const Style& style : styles) names.push_back(style.Name);
    return names;
}

}  // namespace

void UILabelStylesData::Describe(Fields<UILabelStylesData>& fields) {
    fields.Add("fontList", &UILabelStylesData::fontList);
    fields.Add("sizeList", &UILabelStylesData::sizeList);
    fields.Add("colorAndEffectsList", &UILabelStylesData::colorAndEffectsList);
}

std::vector<std::string> UILabelStylesData::GetFontNames() const {
    return NamesOf(fontList);
}

std::vector<std::string> UILabelStylesData::GetSizeNames() const {
    return NamesOf(sizeList);
}

std::vector<std::string> UILabelStylesData::GetColorAndEffectsNames() const {
    return NamesOf(colorAndEffectsList);
}

const UILabelStyleFont* UILabelStylesData::GetFontStyle(std::string_view styleName) const {
    return Find(fontList, styleName);
}

const UILabelStyleSize* UILabelStylesData::GetSizeStyle(std::string_view styleName) const {
    return Find(sizeList, styleName);
}

const UILabelStyleColorAndEffects* UILabelStylesData::GetColorAndEffectsStyle(
    std::string_view styleName) const {
    return Find(colorAndEffectsList, styleName);
}

UILabelStylePreset UILabelStylesData::GetStyle(std::string_view fontName, std::string_view sizeName,
                                               std::string_view colorAndEffectsName) const {
    return {GetFontStyle(fontName), GetSizeStyle(sizeName),
            GetColorAndEffectsStyle(colorAndEffectsName)};
}

}  // namespace gorath
