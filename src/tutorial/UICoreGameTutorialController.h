#pragma once

#include <string>
#include <vector>

#include "base/math/Color.h"
#include "base/math/Vector2.h"
#include "base/math/Vector3.h"
#include "foundation/singletons/Monoton.h"
#include "tutorial/records/TutorialStoryData.h"

namespace gorath {

class CanvasGroup;
class GameSceneController;
class LayoutRect;
class UIFocusOverlayController;
class UIHelperHandController;
class UITutorialFocusElementController;

/// The tutorial's layer of the battle HUD: dims all but what a story talks about, explains it in a
/// text box, and shows with the hand how an orb is dragged.
///
/// Positions are in the world space of the HUD canvas unless they say otherwise.
class UICoreGameTutorialController : public Monoton<UICoreGameTutorialController> {
public:
    static void Describe(Fields<UICoreGameTutorialController>& fields);

    /// In the text, "<b>" and "</b>" mark words in gold and "<n>" starts a line.
    void SetFocus(TutorialStoryFocusType focusType, std::string text, bool tapToContinue,
                  float vertOffset, bool handToLocalField);
    void RemoveFocus();
    /// The circle that keeps its text box on the screen's other half.
    void SetCircleOverlay(const std::string& text, bool tapToContinue, float vertOffset,
                          Vector3 position);
    void SetFocusElement(UITutorialFocusElementController& focusElement, const std::string& text,
                         bool tapToContinue, std::optional<Vector3> arrowPosition = std::nullopt);

    /// The HUD's hooks; they only make sure the battle's controller is there.
    void OnGameInit();
    void AnimateIn();
    /// Gives every lifted element back to the HUD for good.
    void OnGameEnd();

    static std::string Markup(std::string text);

    Vector3 GetCapturedTowerUIPosition() const;
    /// The point of the HUD over a point of the battlefield; the canvas's middle when none is.
    Vector3 WorldPositonToRect(Vector3 worldPosition) const;
    Vector3 GetBattlingUnits() const;
    Vector3 GetDamageMarkerPosition() const;

    Ref<UIFocusOverlayController> fullOverlay;
    Ref<UIFocusOverlayController> circleBottomOverlay;
    Ref<UIFocusOverlayController> circleTopOverlay;
    Ref<UIFocusOverlayController> squareOverlay;
    Ref<UIFocusOverlayController> enemyBaseOverlay;
    Ref<UIFocusOverlayController> enemyHalfOverlay;
    Ref<UIFocusOverlayController> playerBaseAndCannonOverlay;
    Ref<UIFocusOverlayController> enemyBaseAndCannonsOverlay;
    Ref<UIFocusOverlayController> cannonsOverlay;
    Ref<UITutorialFocusElementController> focusManaBar;
    Ref<UITutorialFocusElementController> focusManaBundle;
    Ref<UITutorialFocusElementController> focusGorathPower;
    Ref<UITutorialFocusElementController> focusManaBundleCharges;
    Ref<UITutorialFocusElementController> focusGorathPowerCharges;
    std::vector<Ref<LayoutRect>> cannonArrows;
    Ref<UIHelperHandController> helperHandController;
    /// Prepared with the layer; nothing here changes them.
    Ref<CanvasGroup> canvasGroup;
    Color imgBackgroundColor;
    Ref<UITutorialFocusElementController> currentFocusElement;
    std::vector<Ref<UIFocusOverlayController>> allOverlays;

private:
    void Awake() override;
    void Update() override;

    /// An overlay whose clear spot spans these points, with a margin. The prepared frames of the
    /// villages and the cannons fit one shape of screen only, so each is sized and placed on the
    /// things it frames rather than shown where it stands.
    void ShowAround(UIFocusOverlayController& overlay, const std::vector<Vector3>& points,
                    const std::string& text, bool tapToContinue, float vertOffset);
    void ShowCannonArrows();
    std::vector<Vector3> CannonPoints() const;
    Vector3 VillagePoint(bool local) const;
    /// A point moved by an offset in the canvas's own units, which are the same on every screen.
    Vector3 Nudge(Vector3 point, Vector3 offset) const;
    void Drag(int orbSlotIndex, bool handToLocalField);

    Ref<GameSceneController> gsc;
};

}  // namespace gorath
