#pragma once

#include <optional>
#include <string>

#include "base/math/Color.h"
#include "base/math/Vector2.h"
#include "base/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Task.h"

namespace gorath {

class CanvasGroup;
class Image;
class LayoutRect;
class Text;

/// A dimmed screen with a clear spot and a text box beside it. The spot is a sprite with a hole;
/// four plain shades reach from its edges to beyond the screen.
class UIFocusOverlayController : public Component {
public:
    static void Describe(Fields<UIFocusOverlayController>& fields);

    /// With a position the overlay (or, with `onlyMoveArrow`, just its arrow) moves there first,
    /// in the HUD canvas's world space. An empty text shows only the dimming.
    void Show(const std::string& text, bool tap, float vertOffset,
              std::optional<Vector3> position = std::nullopt);
    void Hide();
    bool isActive() const { return active; }

    /// Gives the clear spot another size, at least its prepared one; the shades and the text box
    /// keep to its edges.
    void SetHoleSize(Vector2 size);
    /// The local point of the text box's centre once it has come to rest.
    Vector3 textBoxRestPosition() const;

    /// Game time of the last hide of any overlay.
    static float lastTimeHidden();

    Ref<Image> background;
    Ref<CanvasGroup> dim;
    /// Above, below, left and right of the spot.
    std::vector<Ref<LayoutRect>> shades;
    Ref<LayoutRect> textBoxTransform;
    Ref<Image> imageArrow;
    Ref<Text> textBox;
    Ref<Text> textTap;
    bool onlyMoveArrow = false;
    /// The text box stands below the spot rather than above it.
    bool textBelow = false;

private:
    void Awake() override;
    void OnDestroy() override;
    /// Remembers the prepared look; before the first use, whether or not the object has woken.
    void Prepare();

    void PlaceShades(Vector2 hole);
    /// False when the box had to leave the side of the spot that it was prepared for.
    bool PlaceTextBox(float vertOffset);
    void Bob(const Ref<Image>& arrow) const;
    /// Keeps a point of the canvas, with a margin of `half` around it, on the screen.
    Vector3 ClampToCanvas(Vector3 localPoint, Vector2 half) const;

    bool active = false;
    bool isPrepared = false;
    /// Whether the prepared look has an arrow showing.
    bool hasArrow = false;
    Vector3 textBoxDefaultPosition;
    Vector2 arrowDefaultPosition;
    Vector2 minimumHole;
    float defaultDimAlpha = 1;
    Color defaultTextColor = Color::white;
    TaskHandle tapAnimation;
};

/// Fades a tap-to-continue label in after a while, and then lets it breathe; real time.
Task CoTapToContinue(Ref<Text> label, Color color);

}  // namespace gorath
