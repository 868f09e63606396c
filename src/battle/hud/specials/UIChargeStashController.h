#pragma once

#include "base/math/Color.h"
#include "base/math/Vector2.h"
#include "engine/scene/Component.h"

namespace gorath {

class Image;
class Text;
class Transform;

/// The badge that shows how many charges of a kind the player owns outside this match.
class UIChargeStashController : public Component {
public:
    static void Describe(Fields<UIChargeStashController>& fields);

    void AnimateIn();
    void AnimateOut();
    void UpdateChargeCount(int count);
    void SetChargeCount(int count) { UpdateChargeCount(count); }

    /// Where tokens fly from and to.
    const Ref<Transform>& tokenIconTransform() const { return _tokenIconTransform; }

private:
    void Start() override;
    void SlideTo(Vector2 position);

    Ref<Transform> _tokenIconTransform;
    Ref<Text> textChargeCount;
    /// The token's picture on the badge.
    Ref<Image> imageChargeToken;
    /// How far to the right it hides.
    float offset = 0;
    Color offWhite{1, 0.98039216f, 0.8666667f, 1};

    Vector2 defaultPosition;
};

}  // namespace gorath
