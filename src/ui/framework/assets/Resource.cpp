#include "ui/framework/assets/Resource.h"

#include <map>
#include <stdexcept>

#include "base/reflect/TypeInfo.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"

namespace gorath {

namespace Resource {
namespace {

const std::map<std::string_view, std::string_view> typePathDictionary{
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

std::string_view FolderOf(const TypeInfo& type) {
    for (const TypeInfo* ancestor = &type; ancestor; ancestor = ancestor->base) {
        const auto entry = typePathDictionary.find(ancestor->name);
        if (entry != typePathDictionary.end()) return entry->second;
    }
    throw std::invalid_argument("Unknown resource type for " + type.name);
}

std::string TemplateName(const TypeInfo& type, std::string_view name) {
    return name.empty() ? type.name : std::string(name);
}

std::string PathOf(const TypeInfo& type, std::string_view name) {
    return std::string(FolderOf(type)) + TemplateName(type, name);
}

const Component* FindPart(const GameObject& object, const TypeInfo& type) {
    for (const Component* part : object.components()) {
        if (part->type().IsA(type)) return part;
    }
    return nullptr;
}

}  // namespace

TemplatePin<GameObject> LoadPrefabForType(const TypeInfo& type, std::string_view name) {
    return Resources::Load<GameObject>(PathOf(type, name));
}

TemplatePin<GameObject> LoadRewardModel(std::string_view name) {
    return Resources::Load<GameObject>(std::string(RewardModelFolder) + std::string(name));
}

Ref<Component> Create(const TypeInfo& type, const GameObject* parent, std::string_view name) {
    const auto original = LoadPrefabForType(type, name);
    const Component* part = original ? FindPart(*original, type) : nullptr;
    if (!part)
        throw std::runtime_error("No template with a " + type.name + " at " + PathOf(type, name));

    const Ref<GameObject> copy =
        Instantiate(original, parent ? parent->transform().get() : nullptr);
    copy->SetName(TemplateName(type, name));
    return Counterpart(*part, copy);
}

}  // namespace Resource

}  // namespace gorath
