#include "drive/monkey/Targets.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/reflect/TypeInfo.h"
#include "battle/hud/chrome/UIDialogBoxController.h"
#include "drive/Modules.h"
#include "engine/render/Screen.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/ScreenElement.h"
#include "engine/ui/UiStage.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "foundation/text/Strings.h"
#include "ui/framework/root/GlobalUIModule.h"
#include "ui/framework/root/UIModule.h"
#include "ui/framework/root/UIScreen.h"
#include "ui/framework/splashes/FancySpinningBackground.h"

namespace gorath::drive {
namespace {

// Mirrors the pointer's routing: a kind of event goes to the nearest object upwards from the
// element hit that has an enabled handler of that kind.
template <class Handler>
bool Listens(const Component* component) {
    const auto* handler = dynamic_cast<const Handler*>(component);
    if (!handler || !component->isActiveAndEnabled()) return false;
    if constexpr (std::is_same_v<Handler, DragHandler>) return handler->takesDrags();
    return true;
}

template <class Handler>
GameObject* NearestWith(GameObject* element) {
    for (GameObject* node = element; node; node = node->parentObject()) {
        if (std::ranges::any_of(node->components(), Listens<Handler>)) return node;
    }
    return nullptr;
}

/// Parts of a screen that a player takes for screens of their own: the way in's choices and the
/// hero selection.
constexpr std::array<std::string_view, 3> standalone = {"LoginModule", "ServerChooseModule",
                                                        "UIGorathSelectorController"};

bool IsOnScreen(Vector2 point) {
    const Vector2 size = Screen::size();
    return point.x >= 0 && point.y >= 0 && point.x < size.x && point.y < size.y;
}

void Consider(GameObject& object, std::vector<Target>& targets) {
    const bool presses = std::ranges::any_of(object.components(), Listens<PressHandler>);
    const bool drags = std::ranges::any_of(object.components(), Listens<DragHandler>);
    if ((!presses && !drags) || !CanTap(object)) return;
    const auto point = ScreenPointOf(object);
    if (!point || !IsOnScreen(*point)) return;
    const std::vector<PointerHit> hits = UiStage::current().Raycast(*point);
    GameObject* front = hits.empty() ? nullptr : hits.front().object.get();
    const bool isPressed = presses && NearestWith<PressHandler>(front) == &object;
    const bool isDragged = drags && NearestWith<DragHandler>(front) == &object;
    if (!isPressed && !isDragged) return;
    targets.push_back({.object = &object,
                       .point = *point,
                       .isField = object.GetComponent<InputField>() != nullptr,
                       .takesDrags = NearestWith<DragHandler>(front) != nullptr});
}

/// A popup by the name of its template; the error popup, which tells each kind of failure apart
/// by its title, with the title.
std::string PopupName(const UIModule& popup) {
    const std::string& name = popup.gameObject()->name();
    const TypeInfo* type = TypeRegistry::Find(typeid(popup));
    const BoundField field = type && name == "ErrorPopup"
                                 ? type->FindField(const_cast<UIModule*>(&popup), "titleLabel")
                                 : BoundField{};
    const auto* title = field ? field.As<Ref<Label>>() : nullptr;
    // Gibberish, which the test tools switch on, would tell the same popup apart from itself.
    return title && *title && !Strings::Gibberish() ? name + ": " + (*title)->text : name;
}

void Visit(GameObject& object, std::vector<Target>& targets) {
    if (!object.activeInHierarchy()) return;
    Consider(object, targets);
    // A snapshot, for the hierarchy may not change while it is read, but stay safe if it does.
    const std::vector<GameObject*> children = object.children();
    for (GameObject* child : children) Visit(*child, targets);
}

}  // namespace

std::vector<Target> AnsweringTargets() {
    std::vector<Target> targets;
    const std::vector<GameObject*> roots = GameObject::roots();
    for (GameObject* root : roots) Visit(*root, targets);
    return targets;
}

std::set<std::string> ShownModules(bool screensOnly) {
    std::set<std::string> shown = {"scene " + Scenes::activeName()};
    for (const Ref<UIModule>& module : FindComponents<UIModule>()) {
        if (!module->isActiveAndEnabled()) continue;
        const UIModule& piece = *module;
        const std::string type = TypeName(typeid(piece));
        // One class serves several popups, each made from a template of its own name.
        const bool isPopup = dynamic_cast<const GlobalUIModule*>(&piece) &&
                             !dynamic_cast<const FancySpinningBackground*>(&piece);
        const bool isScreen = isPopup || dynamic_cast<const UIScreen*>(&piece) ||
                              std::ranges::count(standalone, type) > 0;
        if (!screensOnly) shown.insert(type);
        if (screensOnly && isScreen) shown.insert(isPopup ? PopupName(piece) : type);
    }
    // The battle's question, to give up or to go on, stands for a popup of its own.
    if (const Ref<UIDialogBoxController> dialog = FindComponent<UIDialogBoxController>())
        shown.insert("UIDialogBoxController");
    return shown;
}

bool IsTyping() {
    return std::ranges::any_of(FindComponents<InputField>(),
                               [](const Ref<InputField>& field) { return field->isFocused(); });
}

}  // namespace gorath::drive
