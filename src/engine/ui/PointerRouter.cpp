/*
 * Turns the pointer's state into calls on component handlers, once a frame in the Begin phase.
 * Update refreshes the shared event, Aim finds the element under the pointer, and the other steps
 * send to the nearest object upwards that listens. What Press picks as pressed and dragged stays
 * the receiver until Release, wherever the pointer goes, except that a drag may take the press
 * away. One event object serves all steps, so Aim has to run before the rest.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/UiStage.h"

namespace gorath {
namespace {

/// How far the pointer may slip in a tap, as a share of the screen's height: 10 pixels at 720.
constexpr float dragThreshold = 1.0f / 72;

// Gives null for a component that is not such a handler, is disabled or, for drags, declines them.
// NearestWith and Send both use it, so an object is chosen by the same test that picks the
// receivers.
template <class Handler>
Handler* AsListening(Component* component) {
    auto* handler = dynamic_cast<Handler*>(component);
    if (!handler || !component->isActiveAndEnabled()) return nullptr;
    if constexpr (std::is_same_v<Handler, DragHandler>) {
        if (!handler->takesDrags()) return nullptr;
    }
    return handler;
}

template <class Handler>
GameObject* NearestWith(GameObject* element) {
    for (GameObject* node = element; node; node = node->parentObject()) {
        if (std::ranges::any_of(node->components(), AsListening<Handler>)) return node;
    }
    return nullptr;
}

template <class Handler, class... Parameters, class... Arguments>
void Send(GameObject* object, void (Handler::*method)(Parameters...), Arguments... arguments) {
    if (!object) return;
    for (const Ref<Component> component : object->GetComponents<Component>()) {
        // Tested again right before each call, since an earlier handler may have disabled this
        // component. The arguments are copies, so all handlers see the same event.
        if (Handler* handler = AsListening<Handler>(component)) {
            RunGuarded(component, [&] { (handler->*method)(arguments...); });
        }
    }
}

}  // namespace

PointerRouter& PointerRouter::current() {
    return World::Get<PointerRouter>();
}

void PointerRouter::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Begin) Update();
}

void PointerRouter::Update() {
    // Needs the last frame's position, so it comes before the next line.
    event.delta = Input::pointerPosition() - event.position;
    event.position = Input::pointerPosition();
    event.wheel = Input::wheel();
    const bool moved = event.delta != Vector2::zero;
    // With nothing new there is no raycast. An element that slides under a resting pointer is
    // therefore noticed only at the next input.
    if (!moved && !Input::pointerDown() && isDown == Input::pointerHeld() && event.wheel == 0)
        return;

    Aim();
    Hover();
    if (isDown && moved) Move();
    // Press comes before Release, so a tap that begins and ends within one frame still gives both.
    if (Input::pointerDown()) Press();
    if (isDown && !Input::pointerHeld()) Release();
    if (event.wheel != 0)
        Send(NearestWith<WheelHandler>(event.target), &WheelHandler::OnWheel, event);
}

void PointerRouter::Aim() {
    const std::vector<PointerHit> hits = UiStage::current().Raycast(event.position);
    const PointerHit front =
        hits.empty() || (isCovered && isCovered()) ? PointerHit{} : hits.front();
    event.target = front.object;
    // Fixed while the pointer is down, so a drag keeps the camera it began with.
    if (!isDown) event.pressCamera = front.camera;
}

void PointerRouter::Hover() {
    const Ref<GameObject> under = NearestWith<HoverHandler>(event.target);
    // Moving between two children of the same hover handler changes nothing and sends nothing.
    if (under == hovered) return;
    Send(std::exchange(hovered, under), &HoverHandler::OnPointerExit, event);
    Send(hovered, &HoverHandler::OnPointerEnter, event);
}

void PointerRouter::Press() {
    isDown = true;
    event.pressPosition = event.position;
    pressedElement = event.target;
    pressed = NearestWith<PressHandler>(event.target);
    dragged = NearestWith<DragHandler>(event.target);
    // Also true when the pointer is covered, although no handler hears of the press then.
    pressWasTaken = pressed || dragged || (isCovered && isCovered());
    pressChanged(pressedElement, true);
    Send(pressed, &PressHandler::OnPointerDown, event);
    Send(dragged, &DragHandler::OnHold, event, true);
}

void PointerRouter::Move() {
    // Without a drag handler no drag begins, so even a long slip ends as a click if it is released
    // over the pressed object.
    if (!dragged) return;
    if (!dragHasBegun) {
        const float slip = Vector2::Distance(event.position, event.pressPosition);
        if (slip < dragThreshold * float(Screen::height())) return;
        dragHasBegun = true;
        // A button in a list lets go as soon as the list moves.
        if (pressed != dragged) {
            // Emptying the field keeps Release from sending a second OnPointerUp. An object that
            // handles both press and drag keeps its press until then.
            Send(std::exchange(pressed, nullptr), &PressHandler::OnPointerUp, event);
        }
        Send(dragged, &DragHandler::OnBeginDrag, event);
    }
    Send(dragged, &DragHandler::OnDrag, event);
}

void PointerRouter::Release() {
    isDown = false;
    const bool wasDrag = std::exchange(dragHasBegun, false);
    // Decided before any handler runs, as those may change what lies under the pointer. With no
    // press handler both sides are null, and Send ignores the null object.
    const bool isClick = !wasDrag && NearestWith<PressHandler>(event.target) == pressed;
    pressChanged(pressedElement, false);
    Send(pressed, &PressHandler::OnPointerUp, event);
    if (isClick) Send(pressed, &PressHandler::OnPointerClick, event);
    if (wasDrag) Send(dragged, &DragHandler::OnEndDrag, event);
    // Comes after OnEndDrag, and also when the pointer hardly moved, to match the call in Press.
    Send(dragged, &DragHandler::OnHold, event, false);
}

}  // namespace gorath
