#pragma once

#include <memory>

#include "base/math/Color.h"
#include "base/math/Vector2.h"
#include "foundation/singletons/Monoton.h"

namespace gorath {

class GameSceneController;
class Image;
class LayoutRect;
class ParticleSystem;
class PlayerStatsEntity;
class Sprite;
class Text;
class Transform;

/// The local player's mana: a bar with a segment for each point, which also shows the next point
/// coming, and a crystal with the number.
class UIManaBarController : public Monoton<UIManaBarController> {
public:
    static void Describe(Fields<UIManaBarController>& fields);

    void Init();
    /// Fills the bar up to the starting mana.
    void AnimateIn(int manaValue);
    /// Makes the crystal shine, for a potion.
    void ActivateManaBoost();

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void CreateManaBar();
    void FollowMana();
    void FollowFill();
    Task CoAnimateIn(int manaValue);
    Task CoManaBoost();
    void StartShine();

    Ref<Text> textManaCounter;
    Ref<Image> imageManaBar;
    /// Lags behind the fill, and so shows what was just spent.
    Ref<Image> imageWhiteManaBar;
    Ref<Image> imageStoneGlow;
    Ref<Image> imageOverexposedCrystal;
    Ref<Image> imageCrystalShine;
    std::shared_ptr<Sprite> spriteDivider;
    /// As wide as the full bar.
    Ref<LayoutRect> rectGlassOverlay;
    Ref<Transform> rectCrystalShineRotator;
    /// Where the segments are made.
    Ref<GameObject> glassOverlay;
    Ref<ParticleSystem> crystalParticles;
    /// How far the glow overhangs the bar, left and right.
    Vector2 stoneGlowAdjustment;
    /// Kept at the head of the fill.
    Ref<ParticleSystem> particles;
    Ref<LayoutRect> particleRect;

    bool isManaBoostActive = false;
    Color colorManaBar;
    Vector2 manaProgressBarSize;
    float segmentWidth = 0;
    /// The local player's mana, looked up again in every frame.
    const PlayerStatsEntity* manaStat = nullptr;
    int manaValOnText = 0;
    Ref<GameSceneController> gsc;
};

}  // namespace gorath
