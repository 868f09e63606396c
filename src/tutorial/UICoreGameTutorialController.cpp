/*
 * Turns a story's focus type into what the battle HUD dims, frames and explains. SetFocus formats
 * the text, works out one or more points on the HUD and hands them to an overlay, a lifted HUD
 * element or the helper hand. Battlefield places go through WorldPositonToRect first, and frames
 * around several points are fitted to the screen by ShowAround. RemoveFocus undoes a focus and
 * belongs before the next SetFocus, which hides nothing by itself. Awake collects the overlays
 * that RemoveFocus hides, while Update keeps the cannon arrows in step with the captured lanes.
 */
#include "tutorial/UICoreGameTutorialController.h"

#include <algorithm>
#include <cmath>

#include "base/reflect/Fields.h"
#include "battle/hud/HudTools.h"
#include "battle/hud/UIGameController.h"
#include "battle/hud/hand/UIOrbPanelController.h"
#include "battle/hud/village/UIPizzaHPController.h"
#include "battle/hud/village/UIPizzaHPSliceManager.h"
#include "battle/hud/village/UIVillageDamageEffectController.h"
#include "battle/match/CoreGameTools.h"
#include "battle/match/session/GameSceneController.h"
#include "battle/simulation/cannons/CannonController.h"
#include "battle/simulation/cannons/CannonManager.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitManager.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LayoutRect.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "tutorial/CoreGameTutorialController.h"
#include "tutorial/UIFocusOverlayController.h"
#include "tutorial/UIHelperHandController.h"
#include "tutorial/UITutorialFocusElementController.h"

namespace gorath {
namespace {

using enum TutorialStoryFocusType;

/// Canvas units kept clear around what a spot shows.
constexpr float spotMargin = 30;
/// Where the two sides' names stand, in canvas units: a band at the top of the screen, from
/// `nameStart` to `nameEnd` either side of its middle (with a little room for the window's rim).
constexpr float nameBand = 64;
constexpr float nameStart = 120;
constexpr float nameEnd = 296;
/// The villages' health rings between the names: down to `ringsBand` below the top of the
/// screen, and out to `ringsEnd` either side of its middle (again with room for the rim).
constexpr float ringsBand = 120;
constexpr float ringsEnd = 126;
/// World units from the foot of a cannon's tower to its muzzle.
constexpr float towerHeight = 3.2f;
// Half the width of that tower in world units, measured to either side of its foot.
constexpr float towerHalfWidth = 1.6f;
/// Canvas units from the village-health widget, and from a damage marker, to the spot's middle.
constexpr Vector3 healthBarOffset{-1.5f, -4, 0};
constexpr Vector3 damageMarkerOffset{-12, -2, 0};

// The search resumes behind the inserted text, so a replacement that contained the pattern would
// not be replaced again. The pattern must not be empty: an empty one is found at every position
// and the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

// Only the prepared references are listed; gsc, allOverlays and currentFocusElement are filled at
// run time by Awake and SetFocusElement.
void UICoreGameTutorialController::Describe(Fields<UICoreGameTutorialController>& fields) {
    using Self = UICoreGameTutorialController;
    fields.Base<Component>();
    fields.Add("fullOverlay", &Self::fullOverlay);
    fields.Add("circleBottomOverlay", &Self::circleBottomOverlay);
    fields.Add("circleTopOverlay", &Self::circleTopOverlay);
    fields.Add("squareOverlay", &Self::squareOverlay);
    fields.Add("enemyBaseOverlay", &Self::enemyBaseOverlay);
    fields.Add("enemyHalfOverlay", &Self::enemyHalfOverlay);
    fields.Add("playerBaseAndCannonOverlay", &Self::playerBaseAndCannonOverlay);
    fields.Add("enemyBaseAndCannonsOverlay", &Self::enemyBaseAndCannonsOverlay);
    fields.Add("cannonsOverlay", &Self::cannonsOverlay);
    fields.Add("focusManaBar", &Self::focusManaBar);
    fields.Add("focusManaBundle", &Self::focusManaBundle);
    fields.Add("focusGorathPower", &Self::focusGorathPower);
    fields.Add("focusManaBundleCharges", &Self::focusManaBundleCharges);
    fields.Add("focusGorathPowerCharges", &Self::focusGorathPowerCharges);
    fields.Add("cannonArrows", &Self::cannonArrows);
    fields.Add("helperHandController", &Self::helperHandController);
    fields.Add("canvasGroup", &Self::canvasGroup);
    fields.Add("imgBackgroundColor", &Self::imgBackgroundColor);
}
GORATH_REGISTER(UICoreGameTutorialController);

void UICoreGameTutorialController::Awake() {
    allOverlays = GetComponentsInChildren<UIFocusOverlayController>(true);
    gsc = GameSceneController::instance();
    // The overlays stand ready in the layer's template; none shows before a story asks for it.
    for (const Ref<UIFocusOverlayController>& overlay : allOverlays) overlay->Hide();
}

void UICoreGameTutorialController::OnGameInit() {
    (void)CoreGameTutorialController::instance()->isTutorial();
}

void UICoreGameTutorialController::AnimateIn() {
    (void)CoreGameTutorialController::instance()->isTutorial();
}

void UICoreGameTutorialController::OnGameEnd() {
    // Goes through the elements below this layer rather than through currentFocusElement, which
    // remembers just the last one lifted.
    for (const Ref<UITutorialFocusElementController>& element :
         GetComponentsInChildren<UITutorialFocusElementController>(true)) {
        element->CleanUp();
    }
}

// The three passes could run in any order, since no replacement contains a marker that another
// pass looks for.
std::string UICoreGameTutorialController::Markup(std::string text) {
    ReplaceAll(text, "<b>", "<color=#F1CF00>");
    ReplaceAll(text, "</b>", "</color>");
    ReplaceAll(text, "<n>", "\n");
    return text;
}

// Chooses between three ways of showing a focus: an overlay with its spot moved to a point, a HUD
// element lifted above the full overlay, or the helper hand. An overlay that was not assigned is
// skipped, so its story step shows nothing.
void UICoreGameTutorialController::SetFocus(TutorialStoryFocusType focusType, std::string text,
                                            bool tap, float vertOffset, bool handToLocalField) {
    text = Markup(std::move(text));
    const Ref<UIGameController> hud = UIGameController::instance();
    // The HUD position of an orb slot. The cases below treat 0 and 1 as unit slots and 2 and 3 as
    // spell slots; without a HUD or orb panel the result is a default vector.
    const auto slot = [&hud](int index) {
        return hud && hud->orbPanelController ? hud->orbPanelController->GetUIOrbPosition(index)
                                              : Vector3{};
    };
    // The full overlay only dims here: its text is empty because the lifted element shows the text
    // itself. With empty text the overlay's box stays hidden, so vertOffset has no effect in these
    // cases.
    const auto lift = [&](const Ref<UITutorialFocusElementController>& element,
                          std::optional<Vector3> arrow = std::nullopt) {
        if (fullOverlay) fullOverlay->Show("", false, vertOffset);
        if (element) SetFocusElement(*element, text, tap, arrow);
    };
    switch (focusType) {
        case UnitOrb: return SetCircleOverlay(text, tap, vertOffset, slot(1));
        // Unlike the unit orb, this one keeps to the top circle whatever height the slot has.
        case SpellOrb:
            if (circleTopOverlay) circleTopOverlay->Show(text, tap, vertOffset, slot(2));
            return;
        case ManaBar: return lift(focusManaBar);
        case HealthBar: {
            // Our village-health widget holds both sides' rings, and its own point lies between
            // them; the spot is set off the enemy's ring, which is what the story speaks of.
            const Ref<UIPizzaHPController> rings = UIPizzaHPController::instance();
            // Without a remote ring the widget's own point serves instead.
            const Ref<Transform> ring =
                rings->remote ? rings->remote->transform() : rings->transform();
            if (enemyHalfOverlay) {
                enemyHalfOverlay->Show(text, tap, vertOffset,
                                       Nudge(ring->position(), healthBarOffset));
            }
            return;
        }
        // Both drag cases show the hand alone; text, tap and vertOffset go unused.
        case DragUnit: return Drag(1, handToLocalField);
        case DragSpell: return Drag(2, handToLocalField);
        case CapturingUnit:
            return SetCircleOverlay(text, tap, vertOffset, GetCapturedTowerUIPosition());
        case EnemyBase:
            if (enemyBaseOverlay) {
                ShowAround(*enemyBaseOverlay, {VillagePoint(false)}, text, tap, vertOffset);
            }
            return;
        case CannonsAndPlayerBase: {
            std::vector<Vector3> points = CannonPoints();
            points.push_back(VillagePoint(true));
            if (playerBaseAndCannonOverlay) {
                ShowAround(*playerBaseAndCannonOverlay, points, text, tap, vertOffset);
            }
            // After the overlay has moved, since the arrows may ride on it.
            ShowCannonArrows();
            return;
        }
        case CannonsAndEnemyBase: {
            std::vector<Vector3> points = CannonPoints();
            points.push_back(VillagePoint(false));
            if (enemyBaseAndCannonsOverlay) {
                ShowAround(*enemyBaseAndCannonsOverlay, points, text, tap, vertOffset);
            }
            return;
        }
        case ManaBundle: return lift(focusManaBundle);
        case GorathPower: return lift(focusGorathPower);
        // Frames the cannons without a village, so with no cannons the list is empty and
        // ShowAround centres the frame on the layer's origin.
        case Cannons:
            if (cannonsOverlay) ShowAround(*cannonsOverlay, CannonPoints(), text, tap, vertOffset);
            return;
        case BattelingUnits: return SetCircleOverlay(text, tap, vertOffset, GetBattlingUnits());
        // No position is passed, so the overlay stays where it stands.
        case Nothing:
            if (fullOverlay) fullOverlay->Show(text, tap, vertOffset);
            return;
        case UnitSlots:
            // The square sits halfway between the two slots it covers.
            if (squareOverlay) squareOverlay->Show(text, tap, vertOffset, (slot(0) + slot(1)) / 2);
            return;
        case SpellSlots:
            if (squareOverlay) squareOverlay->Show(text, tap, vertOffset, (slot(2) + slot(3)) / 2);
            return;
        case LocalGorath:
            return SetCircleOverlay(text, tap, vertOffset, WorldPositonToRect({-12, 4, 28.2f}));
        case RemoteGorath:
            return SetCircleOverlay(text, tap, vertOffset, WorldPositonToRect({12, 4, 28.2f}));
        case EnemyDamageMarker:
            if (enemyHalfOverlay) {
                enemyHalfOverlay->Show(text, tap, vertOffset,
                                       Nudge(GetDamageMarkerPosition(), damageMarkerOffset));
            }
            return;
        // The two charge cases use the same arrow offset mirrored sideways.
        case ManaBundleCharges: return lift(focusManaBundleCharges, Vector3{-185, -110, 0});
        case GorathPowerCharges: return lift(focusGorathPowerCharges, Vector3{185, -110, 0});
        // Leaves whatever is on the screen as it is; clearing it takes RemoveFocus.
        case None: return;
    }
}

// The height is measured in this layer's own space, where zero is its origin. A point at 120 is in
// the upper part and gets circleBottomOverlay; one at -120, or exactly at 0, gets
// circleTopOverlay.
void UICoreGameTutorialController::SetCircleOverlay(const std::string& text, bool tap,
                                                    float vertOffset, Vector3 position) {
    const float y = transform()->InverseTransformPoint(position).y;
    const Ref<UIFocusOverlayController>& overlay = y > 0 ? circleBottomOverlay : circleTopOverlay;
    if (overlay) overlay->Show(text, tap, vertOffset, position);
}

// Records the element so that RemoveFocus can release it. There is room for one only, so lifting a
// second without RemoveFocus in between would leave the first with nobody to release it until
// OnGameEnd.
void UICoreGameTutorialController::SetFocusElement(UITutorialFocusElementController& focusElement,
                                                   const std::string& text, bool tap,
                                                   std::optional<Vector3> arrowPosition) {
    focusElement.SetFocus(text, tap, arrowPosition);
    currentFocusElement = &focusElement;
}

// The target lane is looked up once, as the animation starts, so it reflects where the units stand
// at that moment.
void UICoreGameTutorialController::Drag(int orbSlotIndex, bool handToLocalField) {
    if (!helperHandController) return;
    helperHandController->StartAnimation(
        orbSlotIndex, CoreGameTools::GetLaneIDWithMostUnits(PlayerTargetType::Enemy, 1),
        handToLocalField);
}

// Works in this layer's local space: bounds the points, sizes the hole, then moves or trims the
// frame against the screen edge, the names and the rings, in that order. Only the final centre is
// turned back into world space for Show.
void UICoreGameTutorialController::ShowAround(UIFocusOverlayController& overlay,
                                              const std::vector<Vector3>& points,
                                              const std::string& text, bool tap, float vertOffset) {
    // The bounds start inside out, so the first point replaces both of them.
    Vector3 low{1e9f, 1e9f, 0};
    Vector3 high{-1e9f, -1e9f, 0};
    for (const Vector3& point : points) {
        const Vector3 local = transform()->InverseTransformPoint(point);
        low = {std::min(low.x, local.x), std::min(low.y, local.y), 0};
        high = {std::max(high.x, local.x), std::max(high.y, local.y), 0};
    }
    // With no points the inside-out bounds would give a huge negative size; this leaves a hole of
    // just the margins at the origin.
    if (points.empty()) low = high = {};
    // Points from x -100 to 200 give a width of 300 + 60 = 360 around a centre at 50.
    const Vector2 size{high.x - low.x + 2 * spotMargin, high.y - low.y + 2 * spotMargin};
    // Must come before the hole is measured below, because the overlay may keep a larger size than
    // the one asked for.
    overlay.SetHoleSize(size);
    // A frame that fits on the screen is kept whole on it, though its points lie near an edge.
    Vector3 centre = (low + high) / 2;
    const Ref<LayoutRect> screen = GetComponent<LayoutRect>();
    if (screen && overlay.background) {
        const Rect area = screen->rect();
        const Rect hole = overlay.background->GetComponent<LayoutRect>()->rect();
        const Vector2 half{hole.width / 2, hole.height / 2};
        // Holds a centre far enough from both edges for the whole frame to fit. On a screen from
        // -640 with length 1280, a half of 200 limits the centre to -440 through 440. A frame as
        // long as the screen or longer is left alone, since the limits would meet or cross and
        // std::clamp needs them in order.
        const auto keep = [](float at, float from, float length, float half) {
            return 2 * half < length ? std::clamp(at, from + half, from + length - half) : at;
        };
        centre.x = keep(centre.x, area.x, area.width, half.x);
        centre.y = keep(centre.y, area.y, area.height, half.y);
        // A frame that would run through a side's name moves off it: outwards past the name when
        // it stands on the name's outer side and still fits on the screen there, else down below
        // the names.
        const float top = area.y + area.height;
        const float middle = area.x + area.width / 2;
        const float off = std::abs(centre.x - middle);
        // The frame covers the distances from off - half.x to off + half.x from the middle, and
        // collides if that range overlaps the names' 120 to 296. A centred frame with a half width
        // of 100 fits between the names and stays put.
        if (centre.y + half.y > top - nameBand && off - half.x < nameEnd &&
            off + half.x > nameStart) {
            // The centre at which the frame's inner edge just touches the name's outer end.
            const float outwards = nameEnd + half.x;
            const float side = centre.x < middle ? -1.0f : 1.0f;
            // With a half width of 100 the new centre is 396 out and the outer edge 496, which
            // fits a screen 1280 wide. With a half width of 200 the outer edge would be at 696,
            // beyond 640, so the frame goes down instead.
            if (off >= nameStart && outwards + half.x <= area.width / 2) {
                centre.x = middle + side * outwards;
            } else {
                centre.y = top - nameBand - half.y;
            }
        }
        // Nor through the rings, which hang deeper than the names: a frame that reaches up into
        // them gives up its top, so that what it shows below them stays framed.
        const float frameTop = centre.y + half.y;
        // Measured again from the centre, since the step above may have lowered the frame. The cut
        // is the height by which the frame reaches into the rings' band.
        const float cut = frameTop - (top - ringsBand);
        // A frame lying wholly within the band is left alone, as cutting it would leave no height.
        if (cut > 0 && cut < hole.height && std::abs(centre.x - middle) - half.x < ringsEnd) {
            overlay.SetHoleSize({hole.width, hole.height - cut});
            // Moving down by half the cut keeps the bottom edge in place when the hole takes the
            // reduced height: a hole 200 high centred at 200 and cut by 60 becomes 140 high
            // centred at 170, with its bottom still at 100.
            centre.y -= cut / 2;
        }
    }
    overlay.Show(text, tap, vertOffset, transform()->TransformPoint(centre));
}

// Yields three HUD points per cannon, each projected on its own, so the frame follows the tower's
// size as the camera sees it. Empty entries in the list are skipped.
std::vector<Vector3> UICoreGameTutorialController::CannonPoints() const {
    std::vector<Vector3> points;
    for (const Ref<CannonController>& cannon : CannonManager::instance()->cannons) {
        if (!cannon) continue;
        // The tower from side to side, and from its foot to its muzzle.
        const Vector3 foot = cannon->transform()->position();
        points.push_back(WorldPositonToRect(foot - Vector3{towerHalfWidth, 0, 0}));
        points.push_back(WorldPositonToRect(foot + Vector3{towerHalfWidth, 0, 0}));
        points.push_back(WorldPositonToRect(foot + Vector3{0, towerHeight, 0}));
    }
    return points;
}

Vector3 UICoreGameTutorialController::Nudge(Vector3 point, Vector3 offset) const {
    return transform()->TransformPoint(transform()->InverseTransformPoint(point) + offset);
}

// The same two points serve as LocalGorath and RemoteGorath in SetFocus, so a change here should
// be matched there. The sides differ only in the sign of x.
Vector3 UICoreGameTutorialController::VillagePoint(bool local) const {
    // The hero stands in the middle of its village.
    return WorldPositonToRect({local ? -12.0f : 12.0f, 4, 28.2f});
}

// Pairs arrows and cannons by index, stopping at the shorter list; a missing arrow or cannon skips
// that pair without shifting the others.
void UICoreGameTutorialController::ShowCannonArrows() {
    const CannonManager::CannonList& cannons = CannonManager::instance()->cannons;
    const std::size_t count = std::min(cannonArrows.size(), cannons.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (!cannonArrows[i] || !cannons[i]) continue;
        Transform& arrow = *cannonArrows[i]->transform();
        // The swing from an earlier call is endless and would keep moving the arrow away from the
        // place set below.
        Tween::KillAll(&arrow);
        arrow.SetPosition(WorldPositonToRect(cannons[i]->transform()->position()));
        // The offset is applied in local units after the world position is set. The relative swing
        // then starts here and runs between (30, -30) and (40, -40) from the cannon's point, so it
        // must be started last.
        arrow.SetLocalPosition(arrow.localPosition() + Vector3{30, -30, 0});
        // The arrows keep to the battle's time, and so stand still while it is paused.
        Tween::On(&arrow, 0.6f)
            .LocalPosition({10, -10, 0})
            .Relative()
            .Eased(Ease::SineOut)
            .Endless(LoopType::PingPong);
    }
}

// Can be called with nothing in focus. Hiding the overlays also stamps the time they were hidden,
// which lets an overlay shown within a tenth of a second appear fully dimmed instead of fading in
// again.
void UICoreGameTutorialController::RemoveFocus() {
    for (const Ref<UIFocusOverlayController>& overlay : allOverlays) {
        if (overlay) overlay->Hide();
    }
    if (helperHandController) helperHandController->StopAnimation();
    if (currentFocusElement) {
        currentFocusElement->RemoveFocus();
        // Forgetting the element keeps a second call from releasing it twice.
        currentFocusElement = nullptr;
    }
    const std::size_t count =
        std::min(cannonArrows.size(), CannonManager::instance()->cannons.size());
    for (std::size_t i = 0; i < count; ++i) {
        // Stops an arrow wherever it is in its swing; ShowCannonArrows sets the position afresh
        // next time.
        if (cannonArrows[i]) Tween::KillAll(cannonArrows[i]->transform());
    }
}

// Does its work only during a running tutorial battle, while the overlay that frames the cannons
// with the player's base is up.
void UICoreGameTutorialController::Update() {
    if (!gsc || !gsc->isInSession || gsc->isGameEnded) return;
    const Ref<CoreGameTutorialController> tutorial = CoreGameTutorialController::instance();
    if (!tutorial->isTutorial() || !playerBaseAndCannonOverlay ||
        !playerBaseAndCannonOverlay->isActive()) {
        return;
    }
    const std::size_t count =
        std::min(cannonArrows.size(), CannonManager::instance()->cannons.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (!cannonArrows[i]) continue;
        if (const Ref<Image> image = cannonArrows[i]->GetComponent<Image>()) {
            // The arrow's index doubles as the lane's ID. Only the image is switched, so the swing
            // carries on and the arrow reappears in step if the lane stops counting as captured.
            image->SetEnabled(!tutorial->IsLaneCapturedOrAboutTo(static_cast<int>(i)));
        }
    }
}

// The fallback covers both a missing camera and a point that PointOnHud cannot place. Callers get
// an ordinary position either way and cannot tell the two apart.
Vector3 UICoreGameTutorialController::WorldPositonToRect(Vector3 worldPosition) const {
    const Ref<Camera> camera = BattleCamera();
    std::optional<Vector3> point;
    if (camera) point = PointOnHud(worldPosition, *camera);
    return point ? *point : transform()->position();
}

Vector3 UICoreGameTutorialController::GetCapturedTowerUIPosition() const {
    const int lane = CoreGameTools::GetLaneIDWithMostUnits(PlayerTargetType::Friendly, 1);
    const CannonManager::CannonList& cannons = CannonManager::instance()->cannons;
    // The lane may be negative or lie past the list, so it is checked before it is used as an
    // index. std::ssize is signed, which keeps a lane of -1 from being compared as a huge unsigned
    // number.
    if (lane < 0 || lane >= std::ssize(cannons) || !cannons[lane]) return transform()->position();
    return WorldPositonToRect(cannons[lane]->transform()->position());
}

// Averages the attacking units in world space and projects the result once. Units at x 2 and 6
// give a spot at x 4, even if no unit stands there.
Vector3 UICoreGameTutorialController::GetBattlingUnits() const {
    Vector3 sum;
    int count = 0;
    for (const Ref<UnitController>& unit : UnitManager::instance()->allActiveUnits) {
        if (!unit || unit->state != UnitState::Attack) continue;
        sum = sum + unit->transform()->position();
        ++count;
    }
    // Also keeps the division below from running with a count of zero.
    if (!count) return transform()->position();
    // The lift of 1.35 world units raises the spot above the units' own positions.
    return WorldPositonToRect(sum / static_cast<float>(count) + Vector3{0, 1.35f, 0});
}

// Takes the first effect that is out of its pool. Its position is used directly because it already
// belongs to the HUD, whereas the fallback has to be projected from the battlefield.
Vector3 UICoreGameTutorialController::GetDamageMarkerPosition() const {
    for (const Ref<UIVillageDamageEffectController>& effect :
         FindComponents<UIVillageDamageEffectController>()) {
        if (!effect->isInPool) return effect->transform()->position();
    }
    // A story that pauses the battle as a unit reaches the village shows before the marker.
    return VillagePoint(false);
}

}  // namespace gorath
