#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "base/reflect/Fields.h"

namespace gorath {

/// Hand-made layouts for a varying number of things, from the smallest to the largest. In content:
///
///     prices: {List: [[Only], [First, Second]]}
template <class Slot>
struct LayoutList {
    static void Describe(Fields<LayoutList>& fields) { fields.Add("List", &LayoutList::List); }

    std::vector<std::vector<Slot>> List;

protected:
    /// The first layout with room for `count` things, or else the largest.
    std::optional<std::size_t> Choose(std::size_t count) const {
        if (List.empty()) return std::nullopt;
        const auto hasRoom = [count](const auto& layout) { return layout.size() >= count; };
        auto chosen = std::ranges::find_if(List, hasRoom);
        if (chosen == List.end()) chosen = std::ranges::max_element(List, {}, std::ranges::size);
        return chosen - List.begin();
    }

    /// Hides every slot, then fills those of the chosen layout with as many items as fit, and
    /// returns them.
    template <class Items, class Hide, class Fill>
    std::vector<Slot> Lay(const Items& items, Hide hide, Fill fill) const {
        for (const std::vector<Slot>& layout : List) std::ranges::for_each(layout, hide);

        std::vector<Slot> filled;
        const std::optional<std::size_t> chosen = Choose(items.size());
        for (const auto& item : items) {
            if (!chosen || filled.size() == List[*chosen].size()) break;
            filled.push_back(List[*chosen][filled.size()]);
            fill(filled.back(), item);
        }
        return filled;
    }
};

}  // namespace gorath
