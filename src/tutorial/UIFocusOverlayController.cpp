/*
 * Shows one dimming overlay with a clear hole, a text box, an arrow and a tap prompt. Prepare
 * records the prepared look once, before anything alters it, and Show starts again from those
 * values each time. SetHoleSize resizes the hole and sets the box's preferred place, so it has to
 * come before the Show that uses them. The time of the last Hide is shared by the overlays through
 * World, so that switching from one to another does not fade the dimming in again.
 */
#include "tutorial/UIFocusOverlayController.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "base/reflect/Fields.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LayoutRect.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "foundation/text/Strings.h"

namespace gorath {
namespace {

/// How far the shades reach beyond the spot: past the edge of the widest screen from anywhere.
constexpr float shadeReach = 3000;
/// Between the spot and the text box.
constexpr float textGap = 14;
/// Between the text box and the edge of the screen.
constexpr float screenMargin = 12;

// Kept in World rather than in an overlay, since one overlay's Hide affects how the next one is
// shown. A negative time means that none has been hidden yet.
struct LastHidden {
    float time = -1;
};

}  // namespace

void UIFocusOverlayController::Describe(Fields<UIFocusOverlayController>& fields) {
    fields.Base<Component>();
    fields.Add("background", &UIFocusOverlayController::background);
    fields.Add("dim", &UIFocusOverlayController::dim);
    fields.Add("shades", &UIFocusOverlayController::shades);
    fields.Add("textBoxTransform", &UIFocusOverlayController::textBoxTransform);
    fields.Add("imageArrow", &UIFocusOverlayController::imageArrow);
    fields.Add("textBox", &UIFocusOverlayController::textBox);
    fields.Add("textTap", &UIFocusOverlayController::textTap);
    fields.Add("onlyMoveArrow", &UIFocusOverlayController::onlyMoveArrow);
    fields.Add("textBelow", &UIFocusOverlayController::textBelow);
}
GORATH_REGISTER(UIFocusOverlayController);

float UIFocusOverlayController::lastTimeHidden() {
    return World::Get<LastHidden>().time;
}

void UIFocusOverlayController::Awake() {
    Prepare();
}

// Runs its body once. Show and SetHoleSize call it too, because they may be reached before Awake
// and would otherwise change the values recorded here.
void UIFocusOverlayController::Prepare() {
    if (isPrepared) return;
    isPrepared = true;
    // Show fades this alpha up from zero, so a later reading could catch it halfway.
    if (dim) defaultDimAlpha = dim->alpha();
    if (textTap) defaultTextColor = textTap->color;
    if (imageArrow) {
        // Remembers whether the arrow was prepared as visible; Show switches the object on and off
        // and would lose that.
        hasArrow = imageArrow->gameObject()->activeSelf();
        if (const Ref<LayoutRect> rect = imageArrow->GetComponent<LayoutRect>()) {
            arrowDefaultPosition = rect->anchoredPosition();
        }
    }
    if (background) {
        if (const Ref<LayoutRect> rect = background->GetComponent<LayoutRect>()) {
            // The prepared size becomes the lower limit for SetHoleSize.
            minimumHole = {rect->rect().width, rect->rect().height};
            PlaceShades(minimumHole);
        }
    }
    if (textBoxTransform) textBoxDefaultPosition = textBoxTransform->transform()->localPosition();
}

void UIFocusOverlayController::OnDestroy() {
    // The arrow's bobbing is endless and has to be stopped before the arrow goes away.
    if (imageArrow) Tween::KillAll(imageArrow->transform());
}

void UIFocusOverlayController::SetHoleSize(Vector2 size) {
    Prepare();
    if (!background) return;
    // Each side is limited on its own: with a minimum of 200 by 150, asking for 360 by 100 gives
    // 360 by 150.
    size = {std::max(size.x, minimumHole.x), std::max(size.y, minimumHole.y)};
    if (const Ref<LayoutRect> rect = background->GetComponent<LayoutRect>()) rect->SetSize(size);
    PlaceShades(size);
    if (textBoxTransform) {
        const float boxHalf = textBoxTransform->rect().height / 2;
        // From the hole's middle to the box's middle: a hole 200 high and a box 80 high give 100 +
        // 14 + 40 = 154. The box itself does not move until Show places it.
        const float away = size.y / 2 + textGap + boxHalf;
        textBoxDefaultPosition = {0, textBelow ? -away : away, 0};
    }
}

// Expects the shades in the order above, below, left, right, and does nothing with fewer than
// four. The upper and lower ones run the full width while the side ones are only as high as the
// hole, so no area is dimmed twice. For a hole 200 by 100 the upper shade is 6200 by 3000, centred
// at y 1550, with its lower edge on the hole's at 50.
void UIFocusOverlayController::PlaceShades(Vector2 hole) {
    if (shades.size() < 4) return;
    const float wide = hole.x + 2 * shadeReach;
    const Vector2 half = hole / 2;
    const struct {
        Vector2 position, size;
    } places[] = {{{0, half.y + shadeReach / 2}, {wide, shadeReach}},
                  {{0, -half.y - shadeReach / 2}, {wide, shadeReach}},
                  {{-half.x - shadeReach / 2, 0}, {shadeReach, hole.y}},
                  {{half.x + shadeReach / 2, 0}, {shadeReach, hole.y}}};
    for (int i = 0; i < 4; ++i) {
        if (!shades[i]) continue;
        shades[i]->SetSize(places[i].size);
        shades[i]->SetAnchoredPosition(places[i].position);
    }
}

// May be called again while the overlay is showing. Without a position the overlay stays where it
// is, and its arrow is neither faded in nor set bobbing.
void UIFocusOverlayController::Show(const std::string& text, bool tap, float vertOffset,
                                    std::optional<Vector3> position) {
    Prepare();
    gameObject()->SetActive(true);
    active = true;
    // An earlier prompt's task would otherwise go on changing the label's alpha.
    tapAnimation.Stop();
    const bool hasText = !text.empty();
    if (textBox) textBox->text = text;
    if (textTap) {
        // The prompt starts invisible; CoTapToContinue fades it in later.
        textTap->color = defaultTextColor.WithAlpha(0);
        textTap->text = Strings::Get("TUT_TAP_TO_CONTINUE");
        textTap->gameObject()->SetActive(hasText && tap);
        if (tap && hasText) tapAnimation = StartTask(CoTapToContinue(textTap, defaultTextColor));
    }

    if (position) {
        if (onlyMoveArrow && imageArrow) {
            // With onlyMoveArrow the hole and the box keep their place and the arrow alone goes to
            // the point, 15 local units above it.
            imageArrow->transform()->SetPosition(*position);
            imageArrow->transform()->SetLocalPosition(imageArrow->transform()->localPosition() +
                                                      Vector3{0, 15, 0});
        } else {
            transform()->SetPosition(*position);
            if (imageArrow) {
                if (const Ref<LayoutRect> rect = imageArrow->GetComponent<LayoutRect>()) {
                    // An earlier bob may have left the arrow mid-swing, and the next one starts
                    // from wherever it stands.
                    rect->SetAnchoredPosition(arrowDefaultPosition);
                }
            }
        }
        if (imageArrow) {
            Bob(imageArrow);
            imageArrow->color = Color::white.WithAlpha(0);
            // The delay lets the text box finish its own quarter second of movement before the
            // arrow appears.
            Tween::On(imageArrow, 0.25f).Alpha(1).Delay(0.25f).Unscaled();
        }
    }
    // Has to precede the text box's placing, which may switch the arrow off again.
    if (imageArrow) imageArrow->gameObject()->SetActive(hasText && hasArrow);
    if (textBoxTransform) {
        textBoxTransform->gameObject()->SetActive(hasText);
        // An arrow drawn for the prepared side would point from nowhere.
        if (hasText && !PlaceTextBox(vertOffset) && imageArrow && !onlyMoveArrow)
            imageArrow->gameObject()->SetActive(false);
    }

    if (dim) {
        Tween::KillAll(dim);
        // An overlay hidden at 10.00 and followed by one at 10.05 passes the dimming on at full
        // strength; one shown at 10.50 fades in.
        if (Time::time() - lastTimeHidden() > 0.1f || lastTimeHidden() < 0) {
            dim->SetAlpha(0);
            Tween::On(dim, 0.25f).Alpha(defaultDimAlpha).Unscaled();
        } else {
            dim->SetAlpha(defaultDimAlpha);
        }
    }
}

// Needs textBoxTransform, and the overlay must already be at its final position. Tries the
// prepared side, its mirror image, below and above, and takes the first that stays clear of the
// hole once pushed onto the screen. Returns whether the arrow may stay: true for the prepared
// side, and also when no side is clear and the box falls back to it.
bool UIFocusOverlayController::PlaceTextBox(float vertOffset) {
    Transform& box = *textBoxTransform->transform();
    const Rect area = textBoxTransform->rect();
    const Vector2 half{area.width / 2, area.height / 2};
    const Vector3 prepared = textBoxDefaultPosition + Vector3{0, vertOffset, 0};
    // The overlay moves with its spot; the box must still be read whole. Where the screen's edge
    // pushes it onto the spot, it goes to the spot's other side, or below or above it.
    const Rect hole = background ? background->GetComponent<LayoutRect>()->rect() : Rect{};
    const float away = hole.height / 2 + textGap + half.y;
    const Vector3 sides[] = {prepared, {-prepared.x, prepared.y, 0}, {0, -away, 0}, {0, away, 0}};
    const Vector3 spot = transform()->localPosition();
    // Clamping works in the parent's space, so the overlay's own position is added before and
    // taken off again after.
    const auto placed = [&](Vector3 side) { return ClampToCanvas(spot + side, half) - spot; };
    // Two boxes are apart if they are separated along either axis; touching edges count as clear.
    const auto clear = [&](Vector3 at) {
        return std::abs(at.x) >= hole.width / 2 + half.x ||
               std::abs(at.y) >= hole.height / 2 + half.y;
    };
    const auto side = std::ranges::find_if(sides, [&](Vector3 s) { return clear(placed(s)); });
    const Vector3 rest = placed(side == std::end(sides) ? prepared : *side);
    const bool kept = side == std::end(sides) || side == std::begin(sides);
    Tween::KillAll(&box);
    // Starts 15 units above the resting place and settles down onto it.
    box.SetLocalPosition(rest + Vector3{0, 15, 0});
    Tween::On(&box, 0.25f).LocalPosition(rest).Eased(Ease::BackOut).Unscaled();
    return kept;
}

Vector3 UIFocusOverlayController::textBoxRestPosition() const {
    return textBoxTransform ? textBoxTransform->transform()->localPosition() : Vector3{};
}

// Assumes the parent's area is centred on its origin. With a width of 1280 and a half width of
// 150, x may reach 640 - 150 - 12 = 478 either way. A box too big for the screen gets a reach of
// zero and is centred; without a parent rectangle the point is returned unchanged.
Vector3 UIFocusOverlayController::ClampToCanvas(Vector3 localPoint, Vector2 half) const {
    const Ref<LayoutRect> parent = transform()->parent()
                                       ? transform()->parent()->GetComponent<LayoutRect>()
                                       : Ref<LayoutRect>();
    if (!parent) return localPoint;
    const Rect area = parent->rect();
    const float reachX = std::max(0.0f, area.width / 2 - half.x - screenMargin);
    const float reachY = std::max(0.0f, area.height / 2 - half.y - screenMargin);
    return {std::clamp(localPoint.x, -reachX, reachX), std::clamp(localPoint.y, -reachY, reachY),
            localPoint.z};
}

// The step is turned by the arrow's own rotation, so an arrow lying on its side bobs along its
// length. It is relative, so the arrow must be in place before this is called.
void UIFocusOverlayController::Bob(const Ref<Image>& arrow) const {
    Transform& moving = *arrow->transform();
    Tween::KillAll(&moving);
    Tween::On(&moving, 0.5f)
        .LocalPosition(moving.localRotation() * Vector3{0, 25, 0})
        .Relative()
        .Eased(Ease::SineOut)
        .Endless(LoopType::PingPong)
        .Unscaled();
}

void UIFocusOverlayController::Hide() {
    if (imageArrow) Tween::KillAll(imageArrow->transform());
    gameObject()->SetActive(false);
    active = false;
    // Stamped even if the overlay was already hidden.
    World::Get<LastHidden>().time = Time::time();
    tapAnimation.Stop();
}

// Waits four seconds, fades the prompt in over one, then pulses between full and three quarters of
// the colour's alpha, such as 0.8 and 0.6. Real seconds keep it going while the battle is paused.
// The loop has no end of its own: it runs until Show or Hide stops the task or the label is gone.
Task CoTapToContinue(Ref<Text> label, Color color) {
    constexpr float tapPulseFloor = 0.75f;
    co_await RealSeconds(4);
    Tween::On(label, 1).Alpha(color.a).Unscaled();
    co_await RealSeconds(1);
    for (;;) {
        // The label may have been destroyed during the wait, so it is checked again before the
        // next tween.
        if (!label) co_return;
        // The pulse dims the prompt only so far that it stays readable over the dimming.
        Tween::On(label, 1.5f).Alpha(tapPulseFloor * color.a).Unscaled();
        co_await RealSeconds(1.5f);
        if (!label) co_return;
        Tween::On(label, 1).Alpha(color.a).Unscaled();
        co_await RealSeconds(1);
    }
}

}  // namespace gorath
