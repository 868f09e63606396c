/*
 * Shows the player's mana as a bar, a number and a set of glows. Init divides the bar into
 * segments and empties it; from then on Update eases the widths towards the mana of the match and
 * places the particles and the stone's glow by the width that results. The opening fill and the
 * mana boost run as tasks beside that. The width of imageManaBar is the shared state: FollowMana
 * and the opening tween write it, while FollowFill and the opening counter read it.
 */
#include "battle/hud/mana/UIManaBarController.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "base/math/Math.h"
#include "base/reflect/Fields.h"
#include "battle/hud/HudTools.h"
#include "battle/hud/InterfaceIngame.h"
#include "battle/match/session/GameSceneController.h"
#include "battle/match/session/TimeManager.h"
#include "battle/simulation/players/PlayerStatType.h"
#include "battle/simulation/players/PlayerStatsEntity.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LayoutRect.h"
#include "engine/canvas/Text.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "foundation/sound/CoreGameAudio.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/tuning/CoreGameSettingsData.h"

namespace gorath {
namespace {

constexpr Color unseen{1, 1, 1, 0};
constexpr float fillUpSeconds = 1;

float MaxMana() {
    return InterfaceIngame::GetPlayerStat(PlayerStatType::Mana)->minMaxValue.y;
}

float WidthOf(const Image& image) {
    return image.layoutRect()->sizeDelta().x;
}

void SetWidth(Image& image, float width) {
    image.layoutRect()->SetSizeDelta({width, image.layoutRect()->sizeDelta().y});
}

void SetSize(Image& image, float width, float height) {
    image.layoutRect()->SetSizeDelta({width, height});
}

}  // namespace

void UIManaBarController::Describe(Fields<UIManaBarController>& fields) {
    fields.Base<Component>();
    fields.Add("textManaCounter", &UIManaBarController::textManaCounter);
    fields.Add("imageManaBar", &UIManaBarController::imageManaBar);
    fields.Add("imageWhiteManaBar", &UIManaBarController::imageWhiteManaBar);
    fields.Add("imageStoneGlow", &UIManaBarController::imageStoneGlow);
    fields.Add("imageOverexposedCrystal", &UIManaBarController::imageOverexposedCrystal);
    fields.Add("imageCrystalShine", &UIManaBarController::imageCrystalShine);
    fields.Add("spriteDivider", &UIManaBarController::spriteDivider);
    fields.Add("rectGlassOverlay", &UIManaBarController::rectGlassOverlay);
    fields.Add("rectCrystalShineRotator", &UIManaBarController::rectCrystalShineRotator);
    fields.Add("glassOverlay", &UIManaBarController::glassOverlay);
    fields.Add("crystalParticles", &UIManaBarController::crystalParticles);
    fields.Add("stoneGlowAdjustment", &UIManaBarController::stoneGlowAdjustment);
    fields.Add("particles", &UIManaBarController::particles);
}
GORATH_REGISTER(UIManaBarController);

void UIManaBarController::Awake() {
    // Known from now on, even once the hand that it lies in is hidden.
    instance();
    if (imageOverexposedCrystal && imageCrystalShine) {
        imageOverexposedCrystal->color = unseen;
        imageCrystalShine->SetEnabled(false);
    }
    if (particles) particleRect = particles->GetComponent<LayoutRect>();
    gsc = GetComponentInParent<GameSceneController>();
}

void UIManaBarController::Start() {
    // The designed size is the length of a full bar. Init shrinks the image to nothing, so the
    // size has to be read before that.
    manaProgressBarSize = imageManaBar->layoutRect()->sizeDelta();
    colorManaBar = imageManaBar->color;
}

void UIManaBarController::Init() {
    CreateManaBar();
    textManaCounter->text = "0";
    SetSize(*imageManaBar, 0, manaProgressBarSize.y);
    SetSize(*imageWhiteManaBar, 0, manaProgressBarSize.y);
}

void UIManaBarController::CreateManaBar() {
    const int count = Math::ToInt(MaxMana());
    // A glass 200 wide with a maximum of 10 mana gives segments of 20, and the one with i = 3
    // starts at x = 60.
    segmentWidth = rectGlassOverlay->rect().width / float(count);
    for (int i = 0; i < count; ++i) {
        const Ref<Image> segment =
            GameObject::Create("Glass Segment", glassOverlay->transform())->AddComponent<Image>();
        segment->sprite = spriteDivider;
        segment->color = Color::white.WithAlpha(0.5f);
        // The native size supplies the height. It also sets a width, so the segment's own width
        // has to be written after it.
        segment->SetNativeSize();
        SetWidth(*segment, segmentWidth);

        const Ref<LayoutRect> rect = segment->layoutRect();
        // Anchor and pivot sit at the left middle, so x counts from the left edge of the glass.
        rect->SetAnchors(Anchors::At({0, 0.5f}));
        rect->SetPivot({0, 0.5f});
        rect->SetAnchoredPosition({float(i) * segmentWidth, 0});
    }
}

void UIManaBarController::Update() {
    if (!rectGlassOverlay) return;
    if (gsc->isInSession && !gsc->isPaused) FollowMana();
    // Runs outside a session and during a pause as well, so the particles and the glow also follow
    // a bar that is moved by the opening tween.
    FollowFill();
}

void UIManaBarController::FollowMana() {
    manaStat = InterfaceIngame::GetPlayerStat(PlayerStatType::Mana);
    const PlayerStatsEntity& stat = *manaStat;
    const int mana = stat.CurrentValue;
    // A range not set yet would divide by zero, and fill the widths with no number at all.
    const float max = std::max(stat.minMaxValue.y, 1.0f);
    const float full = manaProgressBarSize.x;
    // The share of the next mana point regained since the last update. It has no upper limit of
    // its own, so the target below is capped at the width of the glass.
    const float progress = static_cast<float>(TimeManager::networkTime() - stat.lastUpdateTime) /
                           InterfaceStaticData::gameSettings()->manaRegenTime;
    // With a full width of 200, a maximum of 10, 3 mana and a progress of 0.5, the target is 60 +
    // 10 = 70.
    const float target =
        std::trunc(std::min(std::trunc(full * float(mana) / max) + progress * full / max,
                            rectGlassOverlay->rect().width));

    const float step = 5 * Time::deltaTime();
    const float height = manaProgressBarSize.y;
    // The minimum makes the coloured bar fall at once when mana is spent, while the white one
    // slides after it and shows the part that was lost. From 100 to a target of 70 with a step of
    // 0.1, the coloured bar is at 70 and the white one at 97. A rise is eased for both.
    SetSize(*imageManaBar, std::min(target, Math::Lerp(WidthOf(*imageManaBar), target, step)),
            height);
    SetSize(*imageWhiteManaBar, Math::Lerp(WidthOf(*imageWhiteManaBar), target, step), height);

    // The crystal flashes once for each change of the value. During a boost it stays out, because
    // the boost tints the same image.
    if (std::exchange(manaValOnText, mana) != mana && !isManaBoostActive) {
        imageOverexposedCrystal->color = Color::white.WithAlpha(0.5f);
        Tween::On(imageOverexposedCrystal, 0.3f).Tint(unseen);
    }
    textManaCounter->text = std::to_string(mana);
}

void UIManaBarController::FollowFill() {
    const float width = WidthOf(*imageManaBar);
    Vector2 head = particleRect->anchoredPosition();
    head.x = imageManaBar->layoutRect()->anchoredPosition().x + width;
    particleRect->SetAnchoredPosition(head);
    // Easing only creeps up on the full width, so the last unit already counts as full; the glow
    // below uses the same margin.
    particles->SetEnableEmission(width < manaProgressBarSize.x - 1);

    const float glass = rectGlassOverlay->rect().width;
    // A reference into the image, so assigning to it changes the picture directly.
    float& glow = imageStoneGlow->fillAmount;
    if (width >= glass - 1) {
        glow = Math::Lerp(glow, 1, 10 * Time::deltaTime());
    } else {
        // The adjustment holds the margins left and right of the glow, turned here into shares of
        // its width. For margins of 10 and 30 on a glow of 200 they are 0.05 and 0.15, and a
        // half-full bar gives 0.05 + 0.5 * 0.8 = 0.45.
        const Vector2 inset = stoneGlowAdjustment / WidthOf(*imageStoneGlow);
        glow = inset.x + width / glass * (1 - inset.x - inset.y);
    }
}

void UIManaBarController::AnimateIn(int manaValue) {
    // A hidden bar skips the animation altogether.
    if (gameObject()->activeInHierarchy()) StartTask(CoAnimateIn(manaValue));
}

Task UIManaBarController::CoAnimateIn(int manaValue) {
    BattleSounds().startManaFillUp.Play();
    // As in the fill rule, a range not set yet must not divide by zero.
    const float goal =
        std::trunc(float(manaValue) / std::max(MaxMana(), 1.0f) * manaProgressBarSize.x);
    Tween::On(imageManaBar->layoutRect(), fillUpSeconds)
        .SizeDelta({goal, manaProgressBarSize.y})
        .Eased(Ease::SineOut);
    const double start = TimeManager::networkTime();
    while (TimeManager::networkTime() - start < fillUpSeconds) {
        // The number is read off the moving bar, so the two agree: a width of 70 with segments of
        // 20 shows 3.
        textManaCounter->text =
            std::to_string(Math::FloorToInt(WidthOf(*imageManaBar) / segmentWidth));
        co_await NextFrame();
    }
    // The width is cut to whole units, so counting its segments falls one short at the very end.
    textManaCounter->text = std::to_string(manaValue);
}

void UIManaBarController::ActivateManaBoost() {
    if (gameObject()->activeInHierarchy() && !isManaBoostActive) StartTask(CoManaBoost());
}

Task UIManaBarController::CoManaBoost() {
    co_await Seconds(0.5f);
    isManaBoostActive = true;
    StartShine();
    co_await Seconds(0.4f);

    Tween::On(imageOverexposedCrystal, 0.6f).Tint(unseen);
    Tween::On(imageCrystalShine, 0.6f).Tint(unseen);
    Tween::On(imageManaBar, 0.3f).Tint(colorManaBar);
    // Longer than the fades of 0.6 s, so the shine is switched off only when it can no longer be
    // seen.
    co_await Seconds(0.7f);

    imageCrystalShine->SetEnabled(false);
    isManaBoostActive = false;
}

void UIManaBarController::StartShine() {
    // A flash still running from FollowMana would go on pulling the colour back to unseen.
    Tween::KillAll(imageOverexposedCrystal);
    imageOverexposedCrystal->color = imageCrystalShine->color = unseen;
    Tween::On(imageOverexposedCrystal, 0.1f).Tint(Color::white);

    imageCrystalShine->SetEnabled(true);
    imageCrystalShine->transform()->SetLocalScale({});
    Tween::On(imageCrystalShine, 0.2f).Tint(Color::white);
    Tween::On(imageCrystalShine->transform(), 0.4f).LocalScale(Vector3::one).Eased(Ease::BackOut);
    rectCrystalShineRotator->SetLocalEulerAngles({});
    // The turn lasts through the 0.4 s of shine and the 0.6 s of fading that follow it.
    Tween::On(rectCrystalShineRotator, 1).LocalEulerAngles({0, 0, 100});

    imageManaBar->color = Color::white;
    crystalParticles->Emit(3);
}

}  // namespace gorath
