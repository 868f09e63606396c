#pragma once

#include <memory>

#include "base/math/Color.h"
#include "base/math/Curve.h"
#include "base/math/Vector2.h"
#include "base/math/Vector3.h"
#include "battle/hud/specials/SpecialOrbType.h"
#include "engine/scene/Component.h"

namespace gorath {

class CanvasGroup;
class Image;
class ParticleSystem;
class RawImage;
class Sprite;
class Text;
class Transform;
class UIChargeTokenManager;
class UIOrbDragController;
class UISpendManaTrailEffectController;
class UISpriteAnimationController;
struct PointerEvent;
struct TextParams;

/// The orb of the mana potion or of the hero's power. It fills while it cools down, and is then
/// used by a tap or by a drop on any lane.
class UISpecialOrbController : public Component {
public:
    static void Describe(Fields<UISpecialOrbController>& fields);

    void OnGameInit();
    void AnimateIn(bool showChargeAnimation);
    void AnimateOut();
    /// `count` is the charges that are left; with none the orb stays empty. Without
    /// `updateChargeTokens` they are not shown.
    void CoolDown(double readyAt, int count, bool updateChargeTokens);
    void ApplyTextSizeParams(const TextParams& tp);
    void Activate();

    SpecialOrbType orbType = SpecialOrbType::None;
    Ref<UIOrbDragController> orbDragController;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool isPotion() const { return orbType == SpecialOrbType::ManaPotion; }
    Vector2 OffScreen() const;
    Task CoCoolDown();
    void ShowFill(float fill);
    void ShowReady(bool isReady);
    void ShowFilling(bool isFilling);
    void Burst();
    void LightLanes();
    void OnClick(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);
    /// False when there is nothing to use it on.
    bool Use();

    Ref<Image> imageIcon;
    Ref<Image> imageBanner;
    std::shared_ptr<Sprite> spriteBannerOn;
    std::shared_ptr<Sprite> spriteBannerOff;
    /// The dark shape of the icon, which the icon fills. Our icons are drawn by their fill alone,
    /// so without this shape an empty orb would show nothing at all where its icon goes.
    Ref<Image> imageEmptyIcon;
    Ref<Image> imageCoolDownGlow;
    Ref<RawImage> rawImageGlow;
    Ref<RawImage> rawImageTwirl;
    Ref<Text> textName;
    Ref<CanvasGroup> spendTokenCanvas;
    Ref<UIChargeTokenManager> chargeTokenManager;
    /// How wide the orb is at each level of the fill.
    Curve curve;
    Ref<Transform> orbTransform;
    Ref<UISpriteAnimationController> animationExplosion;
    Ref<ParticleSystem> particlesCoolDown;
    float glowSizeOffset = 0;
    /// May be absent.
    Ref<UISpendManaTrailEffectController> manaTrailFX;
    Color textInactiveColor{0.02941f, 0.02941f, 0.02941f, 1};

    double readyTime = 0;
    TaskHandle coolDownCoroutine;
    Vector2 defaultSpendTokenPosition;
    Color textBannerDefaultColor;
};

}  // namespace gorath
