#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/TemplatePin.h"

namespace gorath {

/// Finds the template of an interface class: in the folder of its nearest base that has one, under
/// the class's own name unless another is given.
namespace Resource {

inline constexpr std::string_view SpellOrbControllerSubFolder = "Spell/Standard";
inline constexpr std::string_view AncientOrbControllerSubFolder = "Units/Ancients";
/// The folder of the templates of the rewards' models (`MysteryBoxItem` and its kinds).
inline constexpr std::string_view RewardModelFolder =
    "Vexlo/Prefabs/BuildingBlocks/mysteryboxRewards/";

/// The nearest class on the chain of `type`, itself first, that is named in `types`; null when
/// none is.
const TypeInfo* CheckBaseClassRecursive(const TypeInfo& type,
                                        std::span<const std::string_view> types);

/// Null when there is no such template. Raises `std::invalid_argument` for a class without a
/// folder.
TemplatePin<GameObject> LoadPrefabForType(const TypeInfo& type, std::string_view name = {});

/// The template of a reward's model of that name; null when there is none.
TemplatePin<GameObject> LoadRewardModel(std::string_view name);

template <class T>
TemplatePin<GameObject> LoadPrefabForType(std::string_view name = {}) {
    return LoadPrefabForType(TypeOf<T>(), name);
}

/// Copies the template under `parent`, names the copy after it and returns its `type`. Raises
/// `std::runtime_error` when the template is missing or its root lacks that component.
Ref<Component> Create(const TypeInfo& type, const GameObject* parent, std::string_view name = {});

}  // namespace Resource

}  // namespace gorath
