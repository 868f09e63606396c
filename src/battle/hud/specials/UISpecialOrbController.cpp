/*
 * Runs one special orb from its slide in, through cooldown and use, to its slide out. OnGameInit
 * sets up the tokens and the name, CoolDown starts the filling, and when that ends ShowReady
 * unlocks the orb; a click or a drop on a lane then goes through Activate to Use, which passes the
 * order to InterfaceIngame. Using a charge starts no cooldown here: that comes from outside
 * through CoolDown, which also carries the count for the tokens.
 */
#include "battle/hud/specials/UISpecialOrbController.h"

#include "base/math/Math.h"
#include "base/reflect/Fields.h"
#include "battle/hud/HudTools.h"
#include "battle/hud/InterfaceIngame.h"
#include "battle/hud/TextParams.h"
#include "battle/hud/UIGameController.h"
#include "battle/hud/drag/UIOrbDragController.h"
#include "battle/hud/hand/UIOrbPanelController.h"
#include "battle/hud/mana/UISpendManaTrailEffectController.h"
#include "battle/hud/specials/UIChargeTokenManager.h"
#include "battle/hud/widgets/BendText.h"
#include "battle/hud/widgets/UISpriteAnimationController.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/session/TimeManager.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LayoutRect.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/Text.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenChain.h"
#include "engine/ui/PointerHandler.h"
#include "foundation/sound/CoreGameAudio.h"
#include "foundation/sound/CoreGameAudioManager.h"
#include "foundation/text/StringID.h"
#include "foundation/text/Strings.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/spells/CannonSpellData.h"
#include "gamedata/spells/SpellData.h"
#include "gamedata/spells/TargetTypes.h"
#include "gamedata/spells/UnitSpellData.h"
#include "gamedata/tuning/CoreGameSettingsData.h"
#include "ui/framework/assets/UIOrbIconController.h"

namespace gorath {
namespace {

constexpr Color dimmed{0.5f, 0.5f, 0.5f, 1};
constexpr float fillAtStart = 0.2f;

// A drag is called off by going this far out and coming back this near, in widths of the screen.
constexpr float farOut = 0.2f;
constexpr float nearHome = 0.15f;

}  // namespace

void UISpecialOrbController::Describe(Fields<UISpecialOrbController>& fields) {
    fields.Base<Component>();
    fields.Add("orbType", &UISpecialOrbController::orbType);
    fields.Add("imageIcon", &UISpecialOrbController::imageIcon);
    fields.Add("imageBanner", &UISpecialOrbController::imageBanner);
    fields.Add("spriteBannerOn", &UISpecialOrbController::spriteBannerOn);
    fields.Add("spriteBannerOff", &UISpecialOrbController::spriteBannerOff);
    fields.Add("imageEmptyIcon", &UISpecialOrbController::imageEmptyIcon);
    fields.Add("imageCoolDownGlow", &UISpecialOrbController::imageCoolDownGlow);
    fields.Add("rawImageGlow", &UISpecialOrbController::rawImageGlow);
    fields.Add("rawImageTwirl", &UISpecialOrbController::rawImageTwirl);
    fields.Add("textName", &UISpecialOrbController::textName);
    fields.Add("spendTokenCanvas", &UISpecialOrbController::spendTokenCanvas);
    fields.Add("chargeTokenManager", &UISpecialOrbController::chargeTokenManager);
    fields.Add("curve", &UISpecialOrbController::curve);
    fields.Add("orbTransform", &UISpecialOrbController::orbTransform);
    fields.Add("animationExplosion", &UISpecialOrbController::animationExplosion);
    fields.Add("particlesCoolDown", &UISpecialOrbController::particlesCoolDown);
    fields.Add("glowSizeOffset", &UISpecialOrbController::glowSizeOffset);
    fields.Add("manaTrailFX", &UISpecialOrbController::manaTrailFX);
    fields.Add("textInactiveColor", &UISpecialOrbController::textInactiveColor);
}
GORATH_REGISTER(UISpecialOrbController);

void UISpecialOrbController::Awake() {
    orbDragController = GetComponentInChildren<UIOrbDragController>();
    GetComponent<LayoutRect>()->SetAnchoredPosition(OffScreen());
    defaultSpendTokenPosition = spendTokenCanvas->GetComponent<LayoutRect>()->anchoredPosition();
    // Must be read before ShowReady below overwrites it with the inactive colour.
    textBannerDefaultColor = textName->color;
    imageIcon->fillAmount = 0;
    imageIcon->takesPointer = false;
    ShowReady(false);
}

// Paired with OnDisable, so that switching the orb off and on does not connect the handlers twice.
void UISpecialOrbController::OnEnable() {
    orbDragController->Click.Connect(this, &UISpecialOrbController::OnClick);
    orbDragController->EndDrag.Connect(this, &UISpecialOrbController::OnEndDrag);
}

void UISpecialOrbController::OnDisable() {
    orbDragController->Click.DisconnectAll(this);
    orbDragController->EndDrag.DisconnectAll(this);
}

Vector2 UISpecialOrbController::OffScreen() const {
    // An orb anchored to the right edge hides 500 to the right, any other 500 to the left;
    // position zero is its place on screen.
    return {GetComponent<LayoutRect>()->anchors().min.x == 1 ? 500.0f : -500.0f, 0};
}

void UISpecialOrbController::OnGameInit() {
    chargeTokenManager->Init(orbType);
    if (const Ref<BendText> bend = textName->GetComponent<BendText>()) bend->PrepareForRefresh();
    textName->text = isPotion() ? Strings::Get(StringID::MANA_BUNDLE)
                                : InterfaceIngame::GetLocalGorathPower()->localizedName();
    imageIcon->fillAmount = 0;
    ShowFilling(false);
    imageBanner->sprite = spriteBannerOff;
}

void UISpecialOrbController::ApplyTextSizeParams(const TextParams& tp) {
    tp.ApplyTo(*textName, 2);
}

void UISpecialOrbController::AnimateIn(bool showChargeAnimation) {
    // An orb switched off here gets no slide and no tokens flying in, and CoolDown later returns
    // early for it.
    if (PlayerManager::GetLocalPlayer()->isAI()) return gameObject()->SetActive(false);
    const auto& icons = UIOrbPanelController::instance()->unitOrbIconController;
    if (orbType == SpecialOrbType::GorathPower && icons) imageIcon->sprite = icons->gorathPower;
    // Copied after the power's icon is set, so that the empty orb shows the same picture as the
    // full one.
    imageEmptyIcon->sprite = imageIcon->sprite;

    Tween::On(GetComponent<LayoutRect>(), 0.2f).AnchoredPosition({}).Unscaled();
    // This tween moves nothing and serves as a timer: the icon takes touches 0.4 seconds from now,
    // after the 0.2 second slide.
    Tween::On(imageIcon, 0.4f).Unscaled().OnComplete([this] { imageIcon->takesPointer = true; });
    CoreGameAudioManager::Play(BattleSounds().chargesSlideIn);
    if (isPotion()) BattleSounds().specialOrbsSwooshIn.Play();
    chargeTokenManager->AnimateIn(showChargeAnimation);
}

void UISpecialOrbController::AnimateOut() {
    coolDownCoroutine.Stop();
    // A drag that is still going on ends here, so that the card does not hang at the finger while
    // the orb slides away, and a late release sends nothing after the match.
    orbDragController->ResetPosition();
    orbDragController->SetIsDraggable(false);
    // The fill is above zero while an orb cools down or is ready, so an empty one leaves without a
    // burst.
    if (imageIcon->fillAmount > 0) {
        Burst();
        imageIcon->fillAmount = 0;
        ShowFilling(false);
        rawImageGlow->SetEnabled(false);
        rawImageTwirl->SetEnabled(false);
    }
    // The wait leaves time for the charges to fly home: with 4 left, CoReturn takes 0.8 + 0.7 + 4
    // * 0.15 + 0.8 = 2.9 seconds.
    Tween::On(GetComponent<LayoutRect>(), 1).AnchoredPosition(OffScreen()).Delay(3);
    chargeTokenManager->AnimateOut();
}

// Takes the network time at which the orb will be ready and the charges left. Dragging is locked
// before the early return, so that holds for an inactive orb too; its tokens and cooldown are left
// alone.
void UISpecialOrbController::CoolDown(double readyAt, int count, bool updateChargeTokens) {
    orbDragController->SetIsDraggable(false);
    if (!gameObject()->activeInHierarchy()) return;
    chargeTokenManager->SetNumberOfChargeTokens(
        updateChargeTokens ? count : UIChargeTokenManager::hidden, ChargeTokenAnimationType::None);
    readyTime = readyAt;
    // The running cooldown stops, where the rule starts a second one beside it: two would both
    // announce the orb ready, hop and sound twice, and one left over from before the last charge
    // would make an empty orb ready again.
    coolDownCoroutine.Stop();
    if (count != 0) {
        coolDownCoroutine = StartTask(CoCoolDown());
        return;
    }
    // No cooldown follows the last charge to bring the card home, so it comes back here; else it
    // would stay where it was dropped for the rest of the match.
    orbDragController->ResetPosition();
    imageIcon->fillAmount = 0;
    ShowFilling(false);
    ShowReady(false);
}

Task UISpecialOrbController::CoCoolDown() {
    co_await NextFrame();
    BattleSounds().specialOrbFill.Play();
    orbDragController->ResetPosition();
    ShowReady(false);
    ShowFilling(true);

    const CoreGameSettingsData& tuning = *InterfaceStaticData::gameSettings();
    const float length = isPotion() ? tuning.manaPotionCoolDown : tuning.gorathPowerCoolDown;
    while (TimeManager::networkTime() < readyTime) {
        // Subtracted as doubles and only then narrowed, since a large network time would lose its
        // fractions as a float.
        const auto left = static_cast<float>(readyTime - TimeManager::networkTime());
        // The fill starts at a fifth rather than empty: for a length of 10 seconds it is 0.2 with
        // 10 left and 0.6 with 5 left. As it follows the network clock, a cooldown that starts
        // late joins part way, and one already over goes straight to ready.
        ShowFill(Math::Lerp(fillAtStart, 1, 1 - left / length));
        co_await NextFrame();
    }

    imageIcon->fillAmount = 1;
    ShowFilling(false);
    ShowReady(true);
    TweenChain(this)
        .Append(Tween::On(orbTransform, 0.1f).LocalPosition({0, 20, 0}).Eased(Ease::SineOut))
        .Append(Tween::On(orbTransform, 0.6f).LocalPosition({}).Eased(Ease::BounceOut));
    (isPotion() ? BattleSounds().manaPotionReady : BattleSounds().gorathPowerReady).Play();
}

// Places the surface of the fill, measured from the icon's centre: in an icon 100 high, a fill of
// 0.2 lies at -30 and one of 0.5 at 0. The curve gives the share of the icon's width at that
// level, by which the glow and the particles are stretched.
void UISpecialOrbController::ShowFill(float fill) {
    const Vector2 icon = imageIcon->layoutRect()->sizeDelta();
    const Vector3 level{0, icon.y * (fill - 0.5f), 0};
    const float width = curve.Evaluate(fill);
    const Ref<LayoutRect> glow = imageCoolDownGlow->layoutRect();
    const float glowHeight = glow->sizeDelta().y;

    imageIcon->fillAmount = fill;
    glow->transform()->SetLocalPosition(level);
    glow->SetSizeDelta({glowHeight + width * icon.x - glowSizeOffset, glowHeight});
    particlesCoolDown->transform()->SetLocalPosition(level);
    particlesCoolDown->transform()->SetLocalScale({width, 1, 1});
}

// The orb can be dragged only after a call with true, which comes from the end of CoCoolDown
// alone; so it stays locked from Awake until the first cooldown is over.
void UISpecialOrbController::ShowReady(bool isReady) {
    textName->color = isReady ? textBannerDefaultColor : textInactiveColor;
    imageIcon->color = isReady ? Color::white : dimmed;
    imageBanner->sprite = isReady ? spriteBannerOn : spriteBannerOff;
    rawImageGlow->SetEnabled(isReady);
    rawImageTwirl->SetEnabled(isReady);
    orbDragController->SetIsDraggable(isReady);
}

void UISpecialOrbController::ShowFilling(bool isFilling) {
    imageCoolDownGlow->SetEnabled(isFilling);
    if (isFilling) {
        particlesCoolDown->Play();
    } else {
        particlesCoolDown->Stop();
    }
}

// Goes off where the card is now, so Activate calls it before the card can be sent home.
void UISpecialOrbController::Burst() {
    animationExplosion->transform()->SetPosition(orbDragController->transform()->position());
    animationExplosion->Play();
}

void UISpecialOrbController::Update() {
    animationExplosion->ManualUpdate();
    if (orbDragController->isDragStarted() && orbDragController->currentLaneHotSpot) LightLanes();
}

void UISpecialOrbController::LightLanes() {
    // For a potion this is null, so both casts below fail and it lights like a power that is
    // neither kind: all lanes, no player target.
    const SpellData* power = isPotion() ? nullptr : InterfaceIngame::GetLocalGorathPower();
    if (const auto* spell = dynamic_cast<const UnitSpellData*>(power)) {
        return orbDragController->SetActivateLaneEffect(true, spell->lanes == LaneTargetType::All,
                                                        spell->playerTarget, false);
    }
    const bool isCannonSpell = dynamic_cast<const CannonSpellData*>(power) != nullptr;
    orbDragController->SetActivateLaneEffect(true, !isCannonSpell, PlayerTargetType::None,
                                             isCannonSpell);
}

void UISpecialOrbController::OnClick(const PointerEvent&) {
    Activate();
}

void UISpecialOrbController::OnEndDrag(const PointerEvent& event) {
    const float width = UIGameController::instance()->GetCanvas()->pixelRect().width;
    // Both must hold. On a screen 1000 wide, going 250 out and letting go 100 from the start calls
    // the drag off; going 180 out and back to 100 does not, and then the lane decides.
    const bool isCalledOff =
        orbDragController->maxDraggedDistance >= farOut * width &&
        Vector2::Distance(event.position, event.pressPosition) < nearHome * width;
    if (!orbDragController->currentLaneHotSpot || isCalledOff)
        return orbDragController->ResetPosition();
    Activate();
}

void UISpecialOrbController::Activate() {
    Burst();
    // A refused use sends the card home at once; after a good one it stays where it was dropped
    // until CoolDown brings it back.
    if (!Use()) return orbDragController->ResetPosition();
    textName->color = textInactiveColor;
    // A free charge costs the player nothing, so no spent token rises.
    if (LocalCharges::Of(orbType).areFree) return;
    spendTokenCanvas->GetComponent<LayoutRect>()->SetAnchoredPosition(defaultSpendTokenPosition);
    RiseAndFade(*spendTokenCanvas);
}

// Tells whether the order was given. A potion goes through without a check, while a power needs
// targets; without them the player gets a message and a sound, and the power is not activated.
bool UISpecialOrbController::Use() {
    if (orbType == SpecialOrbType::None) return false;
    if (isPotion()) {
        InterfaceIngame::ActivateManaPotion();
        if (manaTrailFX) manaTrailFX->Activate();
    } else if (InterfaceIngame::HasGorathPowerTargets()) {
        InterfaceIngame::ActivateGorathPower();
    } else {
        ShowRefusal(StringID::INGAME_NO_TARGETS, *orbDragController->transform(),
                    BattleSounds().noTargets);
        return false;
    }
    return true;
}

}  // namespace gorath
