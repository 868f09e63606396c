#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "base/reflect/Fields.h"

namespace gorath {

/// A list kept on a template, under the one field `List`.
template <class T>
struct SerializableList {
    static void Describe(Fields<SerializableList>& fields) {
        fields.Add("List", &SerializableList::List);
    }

    std::vector<T> List;
};

/// Hand-made layouts for a varying number of things, from the smallest to the largest. In content:
///
///     prices: {List: [[Only], [First, Second]]}
///
/// A layout is the plain list of its slots rather than a record that holds one under `List`:
/// the record would add a level to every layout written in content and nothing else.
template <class Slot>
struct LayoutList : SerializableList<std::vector<Slot>> {
    using Layout = std::vector<Slot>;
    using SerializableList<Layout>::List;

    static void Describe(Fields<LayoutList>& fields) { fields.Add("List", &LayoutList::List); }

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
