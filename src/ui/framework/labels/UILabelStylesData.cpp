/*
 * Holds the style lists and searches them by name. The getters share two templates, one that finds
 * a style and one that collects names, and GetStyle joins three separate lookups into a preset. An
 * unknown name therefore empties its own part of the preset and no other.
 */
#include "ui/framework/labels/UILabelStylesData.h"

#include <algorithm>

#include "base/reflect/Fields.h"

namespace gorath {

namespace {

template <class Style>
const Style* Find(const std::vector<Style>& styles, std::string_view name) {
    // Searches from the front, so of two styles with the same name the first is used.
    const auto found = std::ranges::find(styles, name, &Style::Name);
    // An empty name finds nothing, even if a style in the list has an empty name itself. The
    // result points into the vector, so it holds only while that list is unchanged.
    return name.empty() || found == styles.end() ? nullptr : &*found;
}

// Copies the names as they stand, with duplicates and empty ones, so the positions match those in
// the list.
template <class Style>
std::vector<std::string> NamesOf(const std::vector<Style>& styles) {
    std::vector<std::string> names;
    for (const Style& style : styles) names.push_back(style.Name());
    return names;
}

}  // namespace

void UILabelStylesData::Describe(Fields<UILabelStylesData>& fields) {
    fields.Add("_fontList", &UILabelStylesData::_fontList);
    fields.Add("_sizeList", &UILabelStylesData::_sizeList);
    fields.Add("_colorAndEffectsList", &UILabelStylesData::_colorAndEffectsList);
}

std::vector<std::string> UILabelStylesData::GetFontNames() const {
    return NamesOf(_fontList);
}

std::vector<std::string> UILabelStylesData::GetSizeNames() const {
    return NamesOf(_sizeList);
}

std::vector<std::string> UILabelStylesData::GetColorAndEffectsNames() const {
    return NamesOf(_colorAndEffectsList);
}

const UILabelStyleFont* UILabelStylesData::GetFontStyle(std::string_view styleName) const {
    return Find(_fontList, styleName);
}

const UILabelStyleSize* UILabelStylesData::GetSizeStyle(std::string_view styleName) const {
    return Find(_sizeList, styleName);
}

const UILabelStyleColorAndEffects* UILabelStylesData::GetColorAndEffectsStyle(
    std::string_view styleName) const {
    return Find(_colorAndEffectsList, styleName);
}

UILabelStylePreset UILabelStylesData::GetStyle(std::string_view fontName, std::string_view sizeName,
                                               std::string_view colorAndEffectsName) const {
    // The order follows the members of UILabelStylePreset: font, size, then colour and effects.
    // The pointer types differ, so a mix-up would not compile.
    return {GetFontStyle(fontName), GetSizeStyle(sizeName),
            GetColorAndEffectsStyle(colorAndEffectsName)};
}

}  // namespace gorath
