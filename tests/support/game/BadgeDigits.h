#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/ScreenElement.h"
#include "engine/widgets/Label.h"

namespace gorath {

/// The digits that a level badge stands in front of it, in reading order: the texts of its shown
/// labels, left to right on the screen.
inline std::string BadgeDigits(const GameObject& badge) {
    std::vector<std::pair<float, std::string>> digits;
    for (const Ref<Label>& label : badge.GetComponentsInChildren<Label>()) {
        if (label->gameObject()->activeInHierarchy())
            digits.emplace_back(ScreenPointOf(*label->gameObject()).value().x, label->text);
    }
    std::ranges::sort(digits);
    std::string text;
    for (const auto& [x, digit] : digits) text += digit;
    return text;
}

}  // namespace gorath
