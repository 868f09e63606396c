/*
 * Turns a class and an optional name into the path of a template, loads it and, on request, copies
 * it into the scene. The path is the folder of the nearest listed ancestor followed by the given
 * name, or by the class's own name when none is given. `Create` builds on the same loading step,
 * looks for the component on the template and then hands back the matching component of the copy.
 */
#include "ui/framework/assets/Resource.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "base/reflect/TypeInfo.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"

namespace gorath {

namespace Resource {
namespace {

/// Each class and the folder of the templates of it and of what derives from it.
constexpr std::pair<std::string_view, std::string_view> typePathDictionary[] = {
    {"UIScreen", "Vexlo/Prefabs/Screens/"},
    {"UIModule", "Vexlo/Prefabs/modules/"},
    {"GlobalUIModule", "Vexlo/Prefabs/globalmodules/"},
    {"Popup", "Vexlo/Prefabs/OtherPopups/"},
    {"UISlideIn", "Vexlo/Prefabs/SlideIns/"},
    {"UIController", "Vexlo/Prefabs/"},
    {"MysteryBoxItem", RewardModelFolder},
    {"UIOrbIconController", "Core/UI/Orbs/"},
    {"SkillIcons", "Vexlo/Prefabs/BuildingBlocks/"},
    {"UiSplash", "Vexlo/Prefabs/UISplashes/"},
};

std::vector<std::string_view> ClassesWithFolders() {
    std::vector<std::string_view> names;
    for (const auto& [name, folder] : typePathDictionary) names.push_back(name);
    return names;
}

// A listed class stops at itself and an unlisted one climbs, so a class that derives straight from
// `Popup` gets "Vexlo/Prefabs/OtherPopups/". The order of the table's rows does not matter.
std::string_view FolderOf(const TypeInfo& type) {
    static const std::vector<std::string_view> classes = ClassesWithFolders();
    const TypeInfo* nearest = CheckBaseClassRecursive(type, classes);
    if (!nearest) throw std::invalid_argument("Unknown resource type for " + type.name);
    for (const auto& [name, folder] : typePathDictionary) {
        if (name == nearest->name) return folder;
    }
    // Not reached in practice, since `nearest` was matched against the names of this same table.
    return {};
}

std::string TemplateName(const TypeInfo& type, std::string_view name) {
    return name.empty() ? type.name : std::string(name);
}

std::string PathOf(const TypeInfo& type, std::string_view name) {
    return std::string(FolderOf(type)) + TemplateName(type, name);
}

// Looks at the components of the object itself, not at its children; the first match wins.
const Component* FindPart(const GameObject& object, const TypeInfo& type) {
    for (const Component* part : object.components()) {
        if (part->type().IsA(type)) return part;
    }
    return nullptr;
}

}  // namespace

const TypeInfo* CheckBaseClassRecursive(const TypeInfo& type,
                                        std::span<const std::string_view> types) {
    for (const TypeInfo* ancestor = &type; ancestor; ancestor = ancestor->base) {
        if (std::ranges::find(types, ancestor->name) != types.end()) return ancestor;
    }
    return nullptr;
}

TemplatePin<GameObject> LoadPrefabForType(const TypeInfo& type, std::string_view name) {
    // For example, `UIOrbIconController` with the name "Spell/Standard" gives
    // "Core/UI/Orbs/Spell/Standard".
    return Resources::Load<GameObject>(PathOf(type, name));
}

TemplatePin<GameObject> LoadRewardModel(std::string_view name) {
    return Resources::Load<GameObject>(std::string(RewardModelFolder) + std::string(name));
}

Ref<Component> Create(const TypeInfo& type, const GameObject* parent, std::string_view name) {
    // `part` points into the template, so this pin has to last until `Counterpart` has used it.
    const auto original = LoadPrefabForType(type, name);
    const Component* part = original ? FindPart(*original, type) : nullptr;
    // Covers both a missing template and one without the component. A class without a folder has
    // already raised `std::invalid_argument` in `PathOf`.
    if (!part)
        throw std::runtime_error("No template with a " + type.name + " at " + PathOf(type, name));

    const Ref<GameObject> copy =
        Instantiate(original, parent ? parent->transform().get() : nullptr);
    // A copy keeps its original's name as it stands, with no suffix to strip; the managers want
    // the template's name, which a template's root need not carry, so it is given here.
    copy->SetName(TemplateName(type, name));
    return Counterpart(*part, copy);
}

}  // namespace Resource

}  // namespace gorath
