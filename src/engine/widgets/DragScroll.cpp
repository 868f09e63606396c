/*
 * Scrolls a clipping panel along one axis by drag, wheel, scroll bar and momentum. Pointer
 * handlers move the content at once and add up the distance; LateUpdate turns that into momentum
 * while the view is held, and spends the momentum in Glide afterwards. Limits come from
 * OffsetRange, and Overshoot measures the way back into them for RestrictWithinBounds, which
 * either jumps or starts a PanelSpring. Distances are movements of the content, and the clip
 * offset changes by the same amount the other way.
 */
#include "engine/widgets/DragScroll.h"

#include <cmath>
#include <utility>

#include "base/reflect/Fields.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/PanelSpring.h"
#include "engine/widgets/ScrollBar.h"
#include "engine/widgets/WidgetTools.h"

namespace gorath {
namespace {

// Rates of exponential decay, in 1/s.
constexpr float glideFriction = 3.5f;
constexpr float overshootFriction = 30;
constexpr float speedMemory = 20;
constexpr float springStrength = 12;

constexpr float restingSpeed = 20;
/// The share of the pointer's movement that content past its end still follows.
constexpr float overshootGrip = 0.5f;
// Smaller overshoots count as none, so that rounding does not set off another restriction.
constexpr float negligible = 0.01f;

Vector2 Along(Axis axis, float distance) {
    return axis == Axis::Horizontal ? Vector2{distance, 0} : Vector2{0, distance};
}

}  // namespace

void DragScroll::Describe(Fields<DragScroll>& fields) {
    fields.Base<Component>();
    fields.Add("axis", &DragScroll::axis);
    fields.Add("dragEffect", &DragScroll::dragEffect);
    fields.Add("disableDragIfFits", &DragScroll::disableDragIfFits);
    fields.Add("contentAlignment", &DragScroll::contentAlignment);
    fields.Add("wheelStep", &DragScroll::wheelStep);
    fields.Add("horizontalScrollBar", &DragScroll::horizontalScrollBar);
    fields.Add("verticalScrollBar", &DragScroll::verticalScrollBar);
}
GORATH_REGISTER(DragScroll);

Ref<Panel> DragScroll::panel() const {
    return GetComponent<Panel>();
}

Bounds DragScroll::bounds() const {
    return WidgetBounds(*transform(), *transform());
}

bool DragScroll::shouldMove() const {
    const int along = IndexOf(axis);
    return !disableDragIfFits || bounds().size()[along] > panel()->clipSize[along];
}

void DragScroll::MoveRelative(Vector3 distance) {
    panel()->ScrollBy(Flat(distance));
}

bool DragScroll::RestrictWithinBounds(bool instant) {
    const float overshoot = Overshoot();
    if (overshoot == 0) return false;
    // Momentum left over would carry the content out again.
    currentMomentum = {};
    if (instant || dragEffect != DragEffect::MomentumAndSpring) {
        Move(overshoot);
    } else {
        SpringBy(overshoot);
    }
    return true;
}

void DragScroll::SetScrollFraction(float fraction) {
    DisableSpring();
    currentMomentum = {};
    const auto [least, greatest] = OffsetRange();
    // Offsets grow upwards while the fraction counts from the top, so a vertical view turns it
    // round: fraction 0 gives the greatest offset.
    const float wanted = Math::Lerp(least, greatest, canMoveVertically() ? 1 - fraction : fraction);
    Move(panel()->clipOffset()[IndexOf(axis)] - wanted);
}

void DragScroll::DisableSpring() {
    if (const auto spring = GetComponent<PanelSpring>()) spring->SetEnabled(false);
}

void DragScroll::UpdateScrollBars() {
    ScrollBar* bar = scrollBar();
    if (!bar) return;
    const int along = IndexOf(axis);
    const auto [least, greatest] = OffsetRange();
    const float window = panel()->clipSize[along];
    const float fraction = Math::InverseLerp(least, greatest, panel()->clipOffset()[along]);
    // The second share is that of the window in the content: a window of 200 over 800 units has a
    // range of 600, so 200 / (200 + 600) = 0.25.
    bar->Show(axis, canMoveVertically() ? 1 - fraction : fraction,
              greatest > least ? window / (window + greatest - least) : 1);
}

void DragScroll::Start() {
    if (ScrollBar* bar = scrollBar()) bar->onDragged.Connect(this, &DragScroll::SetScrollFraction);
}

void DragScroll::OnDisable() {
    // A release that arrives after this finds nothing held and does not raise `onDragFinished`.
    isHeld = false;
    currentMomentum = {};
}

void DragScroll::LateUpdate() {
    const float seconds = Time::unscaledDeltaTime();
    // Emptied every frame, so holding still before the release lets the momentum fade and no flick
    // follows.
    const float dragged = std::exchange(draggedThisFrame, 0);
    if (isHeld && seconds > 0 && dragEffect != DragEffect::None) {
        // The exponential weight makes the smoothing independent of frame rate. At 60 frames a
        // second the old momentum keeps about 72% and the new speed counts for 28%.
        currentMomentum = Vector2::Lerp(Along(axis, dragged / seconds), currentMomentum,
                                        std::exp(-speedMemory * seconds));
    } else if (currentMomentum != Vector2::zero) {
        Glide(seconds);
    }
    UpdateScrollBars();
}

void DragScroll::OnHold(const PointerEvent&, bool held) {
    // Content that should not move is never held, so OnDrag ignores it and its release raises no
    // event.
    const bool wasHeld = std::exchange(isHeld, held && shouldMove());
    if (isHeld) {
        currentMomentum = {};
        DisableSpring();
    } else if (wasHeld) {
        // Restricting comes before the event, so a listener that starts a movement of its own, as
        // CenterOnChild does, has the last word.
        RestrictWithinBounds(false);
        onDragFinished();
    }
}

void DragScroll::OnBeginDrag(const PointerEvent&) {
    if (isHeld) onDragStarted();
}

void DragScroll::OnDrag(const PointerEvent& event) {
    const auto from =
        ScreenPointToLocalOnPlane(*transform(), event.position - event.delta, event.pressCamera);
    const auto to = ScreenPointToLocalOnPlane(*transform(), event.position, event.pressCamera);
    // Either point is empty when it has no place on the panel's plane, and then there is no
    // distance to take.
    if (!isHeld || !from || !to) return;

    // Past an end the content resists: 10 units of pointer movement shift it by 5.
    const float distance = (*to - *from)[IndexOf(axis)] * (Overshoot() == 0 ? 1 : overshootGrip);
    Move(distance);
    draggedThisFrame += distance;
    if (dragEffect != DragEffect::MomentumAndSpring) RestrictWithinBounds(true);
}

// A glide covers speed / friction in all, so multiplying by the friction makes `wheelStep` a
// distance: 90 * 3.5 = 315 units a second glides about 90 units, less the last few that
// `restingSpeed` cuts off.
void DragScroll::OnWheel(const PointerEvent& event) {
    if (isHeld || !shouldMove()) return;
    // Turned towards the user, it leads on: content goes up or to the left.
    currentMomentum +=
        Along(axis, (canMoveVertically() ? -1.0f : 1.0f) * event.wheel * wheelStep * glideFriction);
    DisableSpring();
    onDragFinished();
}

DragScroll::Range DragScroll::OffsetRange() const {
    const int along = IndexOf(axis);
    const Panel& window = *panel();
    const Bounds content = bounds();
    const float reach = window.clipSize[along] / 2;
    const float least = content.min()[along] + reach - window.clipCenter[along];
    const float greatest = content.max()[along] - reach - window.clipCenter[along];
    // With the clip centre at 0, a window of 200 over content from -800 to 0 may have offsets from
    // -700 to -100.
    if (least <= greatest) return {least, greatest};
    // For smaller content the ends are reversed and the alignment picks one offset between them.
    // Content from -100 to 0 gives 0 and -100; a fraction of 1 takes -100, where the window spans
    // -200 to 0 and the content touches its greater end.
    const float rest = Math::Lerp(least, greatest, FractionOf(contentAlignment)[along]);
    return {rest, rest};
}

float DragScroll::Overshoot() const {
    const auto [least, greatest] = OffsetRange();
    const float offset = panel()->clipOffset()[IndexOf(axis)];
    // In a range from -700 to -100, an offset of -60 gives 40: moving the content by 40 brings the
    // offset to -100.
    const float overshoot = offset - Math::Clamp(offset, least, greatest);
    return std::abs(overshoot) < negligible ? 0 : overshoot;
}

void DragScroll::Move(float distance) {
    MoveRelative(InPlane(Along(axis, distance)));
}

void DragScroll::SpringBy(float distance) {
    PanelSpring::Begin(*gameObject(), transform()->localPosition() + InPlane(Along(axis, distance)),
                       springStrength);
}

void DragScroll::Glide(float seconds) {
    const float speed = currentMomentum[IndexOf(axis)];
    // Opposite signs mean that the content is heading further out, where it has to brake hard.
    const float friction = Overshoot() * speed < 0 ? overshootFriction : glideFriction;
    const float kept = std::exp(-friction * seconds);
    currentMomentum *= kept;
    // This is the exact distance covered under the decay within the frame, so a glide ends at the
    // same place at any frame rate.
    Move(speed * (1 - kept) / friction);

    const bool rests = currentMomentum.magnitude() < restingSpeed;
    if (rests) currentMomentum = {};
    // With springs the content may run past its end and is brought back only once it rests;
    // otherwise it is stopped at the end in every frame.
    if (rests || dragEffect != DragEffect::MomentumAndSpring) RestrictWithinBounds(false);
}

ScrollBar* DragScroll::scrollBar() const {
    return canMoveVertically() ? verticalScrollBar : horizontalScrollBar;
}

}  // namespace gorath
