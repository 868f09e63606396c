#pragma once

#include <memory>

#include "base/math/Color.h"
#include "engine/scene/Component.h"
#include "gamedata/orbs/OrbType.h"

namespace gorath {

class GameSceneController;
class Image;
class Orb;
class RawImage;
class Sprite;
class Text;
class Texture;
class UIOrbDragController;
class UIOrbSlotEffectController;
class UIOrbSpendEffectController;
struct PointerEvent;
struct TextParams;

/// One place in the hand. It shows the orb's arrival, whether it can be played and its spending,
/// and decides what becomes of a card that is dropped.
class UIOrbSlotController : public Component {
public:
    static void Describe(Fields<UIOrbSlotController>& fields);

    void Init(OrbType type, int index);
    /// The arrival is timed so that the card appears at `readyAt` on the match clock.
    void SpawnOrb(std::shared_ptr<Orb> orb, double readyAt);
    /// The panel calls this late in every frame.
    void ManualUpdate();
    void ApplyTextSizeParams(const TextParams& tp);
    void SetOrbIcon();

    OrbType orbType = OrbType::None;
    int handIndex = 0;
    Ref<UIOrbDragController> dragController;
    /// Null while the slot is empty.
    std::shared_ptr<Orb> currentOrb;
    double readyTime = 0;

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    Task CoSpawn();
    Task Until(double time);
    void WriteLabels();
    void ShowCard(bool isShown);
    void ShowPlayable(bool isPlayable);
    void LightLanes();
    void OnStartDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);
    /// Tells the player what is wrong, if anything.
    bool AcceptsDrop(int laneID);
    Task CoActivate(int cost);

    Ref<GameObject> goOrb;
    Ref<GameObject> goBanner;
    Ref<Text> textCost;
    Ref<Text> textName;
    std::shared_ptr<Sprite> spriteBannerOn;
    std::shared_ptr<Sprite> spriteBannerOff;
    std::shared_ptr<Sprite> spriteCostOn;
    std::shared_ptr<Sprite> spriteCostOff;
    /// The glass behind the icon, and its looks by the slot's type. Our icons are cut out and need
    /// a back; the glass dims with the icon, since a bright back behind a greyed icon would read as
    /// a card that can be played, and it tells unit slots from spell slots as the glow does.
    Ref<Image> imageGlass;
    std::shared_ptr<Sprite> spriteUnitGlass;
    std::shared_ptr<Sprite> spriteSpellGlass;
    Ref<Image> imageIcon;
    Ref<Image> imageBanner;
    Ref<Image> imageCost;
    Ref<RawImage> rawImageGlow;
    Ref<RawImage> rawImageTwirl;
    Ref<UIOrbSlotEffectController> orbEffectController;
    std::shared_ptr<Texture> textureUnitGlow;
    std::shared_ptr<Texture> textureSpellGlow;
    Ref<UIOrbSpendEffectController> spendEffectController;
    Color bannerTextInactiveColor{0.02941f, 0.02941f, 0.02941f, 1};
    Color costTextInactiveColor{0.789f, 0.789f, 0.789f, 1};

    Color costTextActiveColor;
    /// The last orb is still being spent, and the next waits for that.
    bool isActivating = false;
    /// The two pauses of spending an orb.
    TaskWait wait100ms = NextFrame();
    TaskWait wait2000ms = NextFrame();
    TaskHandle arrival;
    Ref<GameSceneController> gsc;
};

}  // namespace gorath
