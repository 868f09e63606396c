/*
 * Runs one place in the hand from the deal of an orb to its spending. SpawnOrb stores the orb and
 * starts a task that times the effects against the match clock and then reveals the card, while
 * ManualUpdate keeps the playable look and the lane lights in step with the match. The end of a
 * drag either sends the card back or empties the slot, starts the spending animation and hands the
 * orb to the match. The flag isActivating ties the two tasks together: a new arrival waits until
 * the last card's animation is over. Init has to come before the first orb, since rules, icon and
 * glow depend on type and index.
 */
#include "battle/hud/hand/UIOrbSlotController.h"

#include <string>
#include <utility>

#include "base/reflect/Fields.h"
#include "battle/hud/HudTools.h"
#include "battle/hud/InterfaceIngame.h"
#include "battle/hud/TextParams.h"
#include "battle/hud/drag/UILaneHotSpotController.h"
#include "battle/hud/drag/UIOrbDragController.h"
#include "battle/hud/hand/UIOrbPanelController.h"
#include "battle/hud/hand/UIOrbSlotEffectController.h"
#include "battle/hud/hand/UIOrbSpendEffectController.h"
#include "battle/hud/widgets/BendText.h"
#include "battle/hud/widgets/MeshUIComponent.h"
#include "battle/match/orbs/Orb.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/session/GameSceneController.h"
#include "battle/match/session/InGameEvents.h"
#include "battle/match/session/TimeManager.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/Text.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandler.h"
#include "foundation/scene/GameObjectExtensions.h"
#include "foundation/sound/CoreGameAudio.h"
#include "foundation/text/StringID.h"
#include "gamedata/spells/CannonSpellData.h"
#include "gamedata/spells/TargetTypes.h"
#include "gamedata/spells/UnitSpellData.h"
#include "gamedata/units/UnitData.h"
#include "tutorial/CoreGameTutorialController.h"

namespace gorath {
namespace {

/// How long before its moment on the match clock each step of an arrival is shown.
constexpr float lead = 0.1f;
/// Where a new card drops from, and where the slot's effects rest.
constexpr Vector3 aboveSlot{0, 20, 0};
constexpr Color dimmed{0.5f, 0.5f, 0.5f, 1};

// Data that is not a UnitSpellData gives None, and NoTargetsKey then falls back to the general
// message.
PlayerTargetType TargetOf(const Orb& orb) {
    const auto* spell = dynamic_cast<const UnitSpellData*>(orb.data);
    return spell ? spell->playerTarget : PlayerTargetType::None;
}

bool IsCannonSpell(const Orb& orb) {
    return dynamic_cast<const CannonSpellData*>(orb.data) != nullptr;
}

const char* NoTargetsKey(const Orb& orb) {
    switch (TargetOf(orb)) {
        case PlayerTargetType::Enemy: return StringID::INGAME_NO_ENEMY_TARGETS;
        case PlayerTargetType::Friendly: return StringID::INGAME_NO_FRIENDLY_TARGETS;
        case PlayerTargetType::None:
        case PlayerTargetType::All: return StringID::INGAME_NO_TARGETS;
    }
    return StringID::INGAME_NO_TARGETS;  // a number that names no kind, read from the design data
}

}  // namespace

void UIOrbSlotController::Describe(Fields<UIOrbSlotController>& fields) {
    fields.Base<Component>();
    fields.Add("goOrb", &UIOrbSlotController::goOrb);
    fields.Add("goBanner", &UIOrbSlotController::goBanner);
    fields.Add("textCost", &UIOrbSlotController::textCost);
    fields.Add("textName", &UIOrbSlotController::textName);
    fields.Add("spriteBannerOn", &UIOrbSlotController::spriteBannerOn);
    fields.Add("spriteBannerOff", &UIOrbSlotController::spriteBannerOff);
    fields.Add("spriteCostOn", &UIOrbSlotController::spriteCostOn);
    fields.Add("spriteCostOff", &UIOrbSlotController::spriteCostOff);
    fields.Add("imageGlass", &UIOrbSlotController::imageGlass);
    fields.Add("spriteUnitGlass", &UIOrbSlotController::spriteUnitGlass);
    fields.Add("spriteSpellGlass", &UIOrbSlotController::spriteSpellGlass);
    fields.Add("imageIcon", &UIOrbSlotController::imageIcon);
    fields.Add("imageBanner", &UIOrbSlotController::imageBanner);
    fields.Add("imageCost", &UIOrbSlotController::imageCost);
    fields.Add("rawImageGlow", &UIOrbSlotController::rawImageGlow);
    fields.Add("rawImageTwirl", &UIOrbSlotController::rawImageTwirl);
    fields.Add("orbEffectController", &UIOrbSlotController::orbEffectController);
    fields.Add("textureUnitGlow", &UIOrbSlotController::textureUnitGlow);
    fields.Add("textureSpellGlow", &UIOrbSlotController::textureSpellGlow);
    fields.Add("spendEffectController", &UIOrbSlotController::spendEffectController);
    fields.Add("bannerTextInactiveColor", &UIOrbSlotController::bannerTextInactiveColor);
    fields.Add("costTextInactiveColor", &UIOrbSlotController::costTextInactiveColor);
}
GORATH_REGISTER(UIOrbSlotController);

void UIOrbSlotController::Awake() {
    // ShowCard below reaches through dragController, so the lookup has to come first. OnEnable and
    // OnDisable rely on it too.
    dragController = GetComponentInChildren<UIOrbDragController>();
    gsc = GetComponentInParent<GameSceneController>();
    ShowCard(false);
}

void UIOrbSlotController::Start() {
    GameObjectExtensions::SortChildren(gameObject());
    // The active colour is whatever the text was designed with. It has to be read before
    // ShowPlayable tints the text, or the inactive colour could be kept in its place.
    costTextActiveColor = textCost->color;
    // Both waits are made once here and awaited again by each CoActivate.
    wait100ms = Seconds(0.1f);
    wait2000ms = Seconds(2);
}

void UIOrbSlotController::OnEnable() {
    dragController->BeginDrag.Connect(this, &UIOrbSlotController::OnStartDrag);
    dragController->EndDrag.Connect(this, &UIOrbSlotController::OnEndDrag);
}

void UIOrbSlotController::OnDisable() {
    dragController->BeginDrag.DisconnectAll(this);
    dragController->EndDrag.DisconnectAll(this);
}

// The card moves itself; the slot only judges the drop.
void UIOrbSlotController::OnStartDrag(const PointerEvent&) {}

void UIOrbSlotController::Init(OrbType type, int index) {
    orbType = type;
    handIndex = index;
    const bool isSpell = type == OrbType::Spell;
    imageGlass->sprite = isSpell ? spriteSpellGlass : spriteUnitGlass;
    // A glow drawn as a mesh that a weak device has flattened keeps its flat picture; a plain glow
    // always takes its type's texture.
    const Ref<MeshUIComponent> mesh = rawImageGlow->GetComponent<MeshUIComponent>();
    if (!mesh || mesh->enabled())
        rawImageGlow->SetTexture(isSpell ? textureSpellGlow : textureUnitGlow);
}

void UIOrbSlotController::ApplyTextSizeParams(const TextParams& tp) {
    tp.ApplyTo(*textName);
}

// The orb belongs to the slot at once, before its card is revealed, so ManualUpdate already judges
// whether it can be played. In an emptied slot dragging stays off until CoSpawn shows the card.
void UIOrbSlotController::SpawnOrb(std::shared_ptr<Orb> orb, double readyAt) {
    currentOrb = std::move(orb);
    readyTime = readyAt;
    // One arrival at a time: an earlier one still waiting would reveal the new orb as well.
    arrival.Stop();
    arrival = StartTask(CoSpawn());
}

Task UIOrbSlotController::CoSpawn() {
    while (isActivating) co_await NextFrame();
    // Written only after the wait above: the card just played is still visible at the start of its
    // spending, and would otherwise show the next orb's name, cost and icon.
    WriteLabels();
    SetOrbIcon();

    // Each moment is counted back from the ready time step by step, in the clock's precision.
    const float twirl = orbEffectController->GetTwirlDuration();
    // With a twirl of 0.5 s and a ready time of 20, the first twirl starts at 18.9, the second at
    // 19.4, the explosion at 19.9, and the card shows at 20.
    co_await Until(readyTime - 2 * twirl - lead);
    BattleSounds().orbSpawn.Play();
    orbEffectController->PlayTwirlEffect(Random::Range(0.7f, 0.8f));
    co_await Until(readyTime - twirl - lead);
    orbEffectController->PlayTwirlEffect(Random::Range(1.0f, 1.2f));
    co_await Until(readyTime - lead);
    orbEffectController->ShowExplosion(1, false);
    co_await Until(readyTime);

    ShowCard(true);
    // The card starts 20 units up and bounces down to its own origin in half a second.
    goOrb->transform()->SetLocalPosition(aboveSlot);
    Tween::On(goOrb->transform(), 0.5f).LocalPosition({}).Eased(Ease::BounceOut);
    // Uses the same rule as ManualUpdate, so the next ShowPlayable sees no change, and plays no
    // ready effect, unless the answer has changed in between.
    rawImageGlow->SetEnabled(InterfaceIngame::CanOrbBeActivated(orbType, handIndex));
}

// A time already past is not waited for. An orb dealt late, or held back by isActivating,
// therefore runs through its missed steps without their pauses and still gets its card.
Task UIOrbSlotController::Until(double time) {
    while (TimeManager::networkTime() < time) co_await NextFrame();
}

void UIOrbSlotController::WriteLabels() {
    // The cast gives null for a spell, which then takes the localized name like any unit not
    // marked devUnit.
    const auto* unit = dynamic_cast<const UnitData*>(currentOrb->data);
    // The analyser takes a failed cast from the orb's data to a unit for a null data.
    if (const Ref<BendText> bend = textName->GetComponent<BendText>()) bend->PrepareForRefresh();
    // NOLINTBEGIN(clang-analyzer-core.CallAndMessage)
    textName->text =
        unit && unit->devUnit ? unit->referenceName : currentOrb->data->localizedName();
    // NOLINTEND(clang-analyzer-core.CallAndMessage)
    textCost->text = std::to_string(currentOrb->GetOrbCost());
}

// Other slot types keep the picture they have. The panel may find no icon, and the image is then
// left with a null sprite.
void UIOrbSlotController::SetOrbIcon() {
    if (orbType != OrbType::Unit && orbType != OrbType::Spell) return;
    imageIcon->sprite = UIOrbPanelController::instance()->GetOrbIcon(*currentOrb);
}

// Picture, banner and dragging are switched together, so that a hidden card cannot be picked up.
void UIOrbSlotController::ShowCard(bool isShown) {
    goOrb->SetActive(isShown);
    goBanner->SetActive(isShown);
    dragController->SetIsDraggable(isShown);
}

void UIOrbSlotController::ManualUpdate() {
    // After the end of the game a card in the player's hand is sent back in every frame, and
    // neither the effects nor the playable look are updated any more.
    if (gsc->isGameEnded) return dragController->ResetPosition();
    // Advanced before the check for an orb, because the explosion of a spent orb plays while the
    // slot is already empty.
    orbEffectController->ManualUpdate();
    if (!currentOrb) return;
    ShowPlayable(InterfaceIngame::CanOrbBeActivated(orbType, handIndex));
    if (dragController->isDragStarted() && dragController->currentLaneHotSpot) LightLanes();
}

void UIOrbSlotController::ShowPlayable(bool isPlayable) {
    // The glow's enabled state serves as the memory of the last answer, so the ready effect plays
    // once, on the change to playable. This test must stay above the line that updates the glow.
    if (isPlayable && !rawImageGlow->enabled()) orbEffectController->ShowReadyEffect();
    imageIcon->color = imageGlass->color = isPlayable ? Color::white : dimmed;
    imageBanner->sprite = isPlayable ? spriteBannerOn : spriteBannerOff;
    imageCost->sprite = isPlayable ? spriteCostOn : spriteCostOff;
    textName->color = isPlayable ? Color::black : bannerTextInactiveColor;
    textCost->color = isPlayable ? costTextActiveColor : costTextInactiveColor;
    rawImageTwirl->SetEnabled(isPlayable);
    rawImageGlow->SetEnabled(isPlayable);
}

// ManualUpdate has checked both the orb and the hot spot before it calls this. A lane counts as
// allowed only if the rules of the match and the tutorial both agree.
void UIOrbSlotController::LightLanes() {
    const int laneID = dragController->currentLaneHotSpot->laneID;
    const bool isAllowed = InterfaceIngame::IsOrbAllowed(orbType, handIndex, laneID) &&
                           CoreGameTutorialController::instance()->IsLaneAllowed(laneID);
    dragController->SetActivateLaneEffect(isAllowed,
                                          InterfaceIngame::IsTargetAllLanes(orbType, handIndex),
                                          TargetOf(*currentOrb), IsCannonSpell(*currentOrb));
}

void UIOrbSlotController::OnEndDrag(const PointerEvent&) {
    const Ref<UILaneHotSpotController> zone = dragController->currentLaneHotSpot;
    // AcceptsDrop comes last because it reads currentOrb and may show a message. A card dropped
    // outside the lanes goes back without one.
    if (!zone || !currentOrb || !AcceptsDrop(zone->laneID)) return dragController->ResetPosition();

    // The slot is emptied first, since the match may deal the next orb before the call returns.
    const std::shared_ptr<Orb> orb = std::exchange(currentOrb, nullptr);
    // An arrival still waiting would go on to write its labels from currentOrb, which is null by
    // now.
    arrival.Stop();
    dragController->SetIsDraggable(false);
    // The cost is read from the local orb, as the slot no longer holds it, and is passed as a
    // number so that the task does not depend on the orb.
    StartTask(CoActivate(orb->GetOrbCost()));
    BattleSounds().activateOrb.Play();
    InterfaceIngame::ActivateOrb(*PlayerManager::GetLocalPlayer(), handIndex, orbType, orb->orbID(),
                                 zone->laneID);
}

// Targets are checked before mana, so a card that fails both reports the missing targets. A
// refusal by the tutorial is just a false, with no message from here.
bool UIOrbSlotController::AcceptsDrop(int laneID) {
    const Transform& card = *dragController->transform();
    if (!InterfaceIngame::IsOrbAllowed(orbType, handIndex, laneID)) {
        ShowRefusal(NoTargetsKey(*currentOrb), card, BattleSounds().noTargets);
    } else if (!InterfaceIngame::CanOrbBeActivated(orbType, handIndex)) {
        ShowRefusal(StringID::INGAME_NOT_ENOUGH_MANA, card, BattleSounds().notEnoughMana);
        InGameEvents::NotEnoughMana(true);
    } else {
        return CoreGameTutorialController::instance()->IsLaneAllowed(laneID);
    }
    // Both refusals with a message end here and take the lane effect away again.
    dragController->SetActivateLaneEffect(false, false, PlayerTargetType::None,
                                          IsCannonSpell(*currentOrb));
    return false;
}

Task UIOrbSlotController::CoActivate(int cost) {
    const Ref<Transform> card = dragController->transform();
    // From now on a CoSpawn waits in its first loop until this task has put the card and the
    // effects back.
    isActivating = true;
    card->SetLocalScale(Vector3::one * 0.9f);
    // The effects and the spent amount take the place where the card was dropped, so they must
    // read it before ResetPosition moves the card home.
    orbEffectController->transform()->SetPosition(card->position());
    orbEffectController->ShowExplosion(0.8f, true);
    orbEffectController->StopReadyEffect();
    // The cost is negated for display: an orb that cost 3 shows "-3".
    spendEffectController->Show(card->position(), {}, -cost);
    co_await wait100ms;

    dragController->ResetPosition();
    ShowCard(false);
    co_await wait2000ms;

    // Scale and effects are restored while the card is hidden and before the flag falls, so that
    // the next arrival twirls over the slot and not at the last drop.
    card->SetLocalScale(Vector3::one);
    orbEffectController->transform()->SetLocalPosition(aboveSlot);
    isActivating = false;
}

}  // namespace gorath
