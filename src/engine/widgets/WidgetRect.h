#pragma once

#include <array>
#include <optional>

#include "base/math/Rect.h"
#include "base/math/Vector3.h"
#include "base/math/Vector4.h"
#include "engine/scene/Component.h"
#include "engine/ui/Alignment.h"

namespace gorath {

/// Below this alpha a widget is neither drawn nor hit.
inline constexpr float leastVisibleAlpha = 0.001f;

/// Ties one edge of a rectangle to a line across another.
struct EdgeAnchor {
    static void Describe(Fields<EdgeAnchor>& fields);

    /// Empty: the nearest widget or panel above. An object that is neither counts as a point.
    Ref<Transform> target;
    /// From 0 at the target's left or bottom to 1 at its right or top.
    float relative = 0;
    int absolute = 0;
};

GORATH_NAMED_ENUM(AnchorUpdate, OnEnable, OnUpdate, OnStart);

/// What widgets and panels share: a rectangle that can follow others, and an alpha that passes
/// down.
class WidgetRect : public Component {
public:
    static void Describe(Fields<WidgetRect>& fields);

    /// In the object's own space.
    virtual Rect localRect() const = 0;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> worldCorners() const;

    virtual float alpha() const = 0;
    virtual void SetAlpha(float value) = 0;
    /// With the alpha of every widget and panel above.
    float finalAlpha() const;

    bool isAnchored() const;
    /// Follows the anchors now, after having their targets follow theirs.
    void UpdateAnchors();

    void OnFieldsChanged() override;

    /// Anchored on both sides, the rectangle stretches; on one, it moves.
    std::optional<EdgeAnchor> leftAnchor, bottomAnchor, rightAnchor, topAnchor;
    /// Measures the object's position from this point of the nearest widget or panel above.
    std::optional<Alignment> pin;
    AnchorUpdate anchorUpdate = AnchorUpdate::OnUpdate;

protected:
    /// Makes the rectangle cover `area`, which is measured from the object's position. An axis that
    /// is not `stretched` has its present size there.
    virtual void Cover(Rect area, std::array<bool, 2> stretched) = 0;

    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;

private:
    class Targets;

    void FollowPin(Targets& targets);
    void FollowEdges(Targets& targets);

    /// Content's short form for anchoring all four edges to the rectangle above, with these
    /// margins: left, bottom, right, top.
    std::optional<Vector4> stretch;
    /// Where the pin was when it was last followed.
    Vector2 pinPoint;
    bool isUpdatingAnchors = false;
};

}  // namespace gorath
