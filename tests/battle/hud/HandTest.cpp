/*
 * Plays the hand through simulated touches: cards are dealt, dragged on to lanes, dropped, tapped
 * or interrupted, and the outcome is read from player stats, lit lanes, shown messages and card
 * positions. Settings and tuning are changed before StartWithHud, which starts the match. The
 * steady rule is that a card ends at home with the lanes dark, whether its drop was accepted,
 * refused or cut off. Besides the single cases, a random player checks this rule over whole
 * matches.
 */
#include <functional>
#include <vector>

#include "battle/hud/UIGameController.h"
#include "battle/hud/chrome/UIDialogBoxController.h"
#include "battle/hud/drag/UILaneHotSpotController.h"
#include "battle/hud/drag/UILaneHotSpotManager.h"
#include "battle/hud/drag/UIOrbDragController.h"
#include "battle/hud/hand/UIOrbPanelController.h"
#include "battle/hud/hand/UIOrbSlotController.h"
#include "battle/hud/mana/UISpendManaTrailEffectController.h"
#include "battle/hud/specials/UIChargeStashController.h"
#include "battle/hud/specials/UIChargeTokenController.h"
#include "battle/hud/specials/UIChargeTokenManager.h"
#include "battle/hud/specials/UISpecialOrbController.h"
#include "battle/hud/units/UIUnitController.h"
#include "battle/match/orbs/Orb.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/session/GameSceneController.h"
#include "battle/match/session/InGameEvents.h"
#include "battle/simulation/players/PlayerStatType.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitManager.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LayoutRect.h"
#include "engine/canvas/RawImage.h"
#include "engine/input/Key.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Random.h"
#include "gamedata/heroes/GorathData.h"
#include "gamedata/spells/SpellData.h"
#include "gamedata/tuning/CoreGameSettingsData.h"
#include "gamedata/units/UnitData.h"
#include "support/game/HudTest.h"

namespace gorath {
namespace {

class HandTest : public HudTest {
protected:
    // Home is the exact origin of the card's parent, so a card still gliding back does not count,
    // nor does one whose drag has begun but not yet moved it.
    static bool IsHome(const UIOrbDragController& card) {
        return card.transform()->localPosition() == Vector3::zero && !card.isDragStarted();
    }

    // One flag for each lane, in the order of uiLanes.
    static std::vector<bool> LitLanes() {
        std::vector<bool> lit;
        for (const auto& zone : UILaneHotSpotManager::instance()->uiLanes)
            lit.push_back(zone->target->enabled());
        return lit;
    }

    // Leaves the pointer down, so the caller can look at the drag in mid-air and must release it
    // to drop the card. The stop halfway makes the drag a movement and not one jump, and the two
    // frames let the lanes react.
    void Hold(Vector2 from, Vector2 to) {
        host.Press(from);
        host.MovePointer((from + to) / 2);
        host.MovePointer(to);
        Step(2);
    }

    const std::vector<bool> allDark{false, false, false};
};

TEST_F(HandTest, AUnitGoesToTheLaneThatItIsDroppedOn) {
    // Regeneration is slowed so far that the exact mana counts below change only through play.
    tuning().manaRegenTime = 1000;
    StartWithHud();
    for (int laneID = 0; laneID < 3; ++laneID) {
        SetStat(local(), PlayerStatType::Mana, 10);
        UIOrbSlotController& slot = Deal(OrbType::Unit, UnitKind("Grunt").ID);
        // Read before the drop, since the orb is used up by it.
        const int cost = slot.currentOrb->GetOrbCost();

        Hold(At(slot), OnLane(laneID));
        EXPECT_EQ(LitLanes(), (std::vector{laneID == 0, laneID == 1, laneID == 2}));
        host.Release(OnLane(laneID));
        EXPECT_EQ(Stat(local(), PlayerStatType::Mana), 10 - cost);

        const auto& units = UnitManager::instance()->allActiveUnits;
        // Units of earlier rounds are still in the list, so the newest one must also stand in this
        // lane.
        ASSERT_TRUE(StepUntil([&] { return !units.empty() && units.back()->laneID() == laneID; }));
        StepSeconds(0.2);
        EXPECT_TRUE(IsHome(*slot.dragController));
        EXPECT_EQ(LitLanes(), allDark);
    }
}

TEST_F(HandTest, ASpellMarksItsTargetsAndStrikesThem) {
    StartWithHud();
    UIOrbSlotController& slot = Deal(OrbType::Spell, SpellNamed("Fireball").ID);
    // Two units of one kind start with equal health, so a later difference between them shows
    // which one was struck.
    UnitController& victim = AddUnit(remoteID, "Colossus", 0, 4);
    UnitController& bystander = AddUnit(remoteID, "Colossus", 1, 4);
    const auto isMarked = [](const UnitController& unit) {
        return unit.uiUnitController->crosshairTransform->gameObject()->activeSelf();
    };
    StepSeconds(0.2);

    // The spell passes over the wrong lane first. The mark must follow the pointer and leave the
    // bystander while the card is still held.
    Hold(At(slot), OnLane(1));
    EXPECT_TRUE(isMarked(bystander));
    host.MovePointer(OnLane(0));
    Step(2);
    EXPECT_TRUE(isMarked(victim));
    EXPECT_FALSE(isMarked(bystander));

    host.Release(OnLane(0));
    EXPECT_TRUE(StepUntil([&] { return victim.health < bystander.health; }, 3));
    EXPECT_FALSE(isMarked(victim));
}

TEST_F(HandTest, ARefusedDropSaysWhyAndCostsNothing) {
    tuning().manaRegenTime = 1000;
    StartWithHud();
    int complaints = 0;
    InGameEvents::OnNotEnoughMana().Connect(&session(), [&](bool) { ++complaints; });
    UIOrbSlotController& spell = Deal(OrbType::Spell, SpellNamed("Freeze").ID);
    UIOrbSlotController& unit = Deal(OrbType::Unit, UnitKind("Minotaur").ID);

    // This point near the screen's edge belongs to no lane, so the card just goes back.
    host.Drag(At(unit), {20, float(Screen::height()) - 2});
    SetStat(local(), PlayerStatType::Mana, 1);
    host.Drag(At(spell), OnLane(1));
    // The lack of a target is reported before the lack of mana. The count is checked here, before
    // the next drop raises it to 1.
    EXPECT_TRUE(Shows("No enemies there"));
    EXPECT_EQ(complaints, 0);
    host.Drag(At(unit), OnLane(1));
    EXPECT_TRUE(Shows("Not enough mana"));
    EXPECT_EQ(complaints, 1);

    // Neither refusal may take mana, and the loop below checks that both slots still hold their
    // orbs.
    EXPECT_EQ(Stat(local(), PlayerStatType::Mana), 1);
    for (const UIOrbSlotController* slot : {&spell, &unit}) {
        EXPECT_TRUE(slot->currentOrb);
        EXPECT_TRUE(IsHome(*slot->dragController));
    }
}

TEST_F(HandTest, NothingMovesOutsideTheSession) {
    StartWithHud();
    UIOrbSlotController& slot = Deal(OrbType::Unit, UnitKind("Grunt").ID);
    // The slot is dealt while play is on, so only the ended session can keep the card from moving.
    session().isInSession = false;
    Hold(At(slot), OnLane(1));
    EXPECT_TRUE(IsHome(*slot.dragController));
}

TEST_F(HandTest, EveryOrbOfEveryHeroHasAnIcon) {
    StartWithHud();
    const UIOrbPanelController& hand = *hud().orbPanelController;
    // Goes through the whole game data and not just the dealt hand, so a new unit without an icon
    // fails here by name.
    for (const auto& unit : InterfaceStaticData::units())
        EXPECT_TRUE(hand.GetOrbIcon(Orb(unit.get(), &local()))) << unit->referenceName;
    for (const auto& spell : InterfaceStaticData::spells())
        EXPECT_TRUE(hand.GetOrbIcon(Orb(spell.get(), &local()))) << spell->referenceName;
}

TEST_F(HandTest, ASlotOfNoKindLeavesItsIconAsItWas) {
    StartWithHud();
    UIOrbSlotController& slot = Deal(OrbType::Unit, UnitKind("Grunt").ID);
    const Ref<Image> icon = slot.transform()->Find("Card/Orb/Icon")->GetComponent<Image>();
    ASSERT_TRUE(icon->sprite);
    // An empty sprite serves as the marker: if the slot set an icon for the kind None, it would no
    // longer be empty.
    icon->sprite = nullptr;
    slot.Init(OrbType::None, 0);
    slot.SetOrbIcon();
    EXPECT_FALSE(icon->sprite);
}

// The hand, a side orb and its stash badge each slide at an even pace, neither eased in nor out.
TEST_F(HandTest, TheHandAndTheSideOrbsSlideAtAnEvenPace) {
    StartWithHud();
    // Gives anything still moving after the start time to settle, so it does not mix with the
    // slides measured below.
    StepSeconds(6);
    UISpecialOrbController& potion = *hud().manaPotionButton;
    const Ref<UIChargeStashController> stash =
        potion.GetComponentInChildren<UIChargeStashController>(true);
    ASSERT_TRUE(stash);
    struct Slide {
        const char* what;
        Ref<LayoutRect> rect;
        std::function<void()> start;
        double seconds;
    };
    const std::vector<Slide> slides{
        {"hand", hud().orbPanelController->GetComponent<LayoutRect>(),
         [] { hud().orbPanelController->AnimateOut(); }, 0.4},
        {"potion", potion.GetComponent<LayoutRect>(),
         [&] {
             // Moved away first, as a card already in place would have no distance to slide.
             potion.GetComponent<LayoutRect>()->SetAnchoredPosition({-500, 0});
             potion.AnimateIn(false);
         },
         0.2},
        {"stash", stash->GetComponent<LayoutRect>(), [&] { stash->AnimateIn(); }, 0.5},
    };
    for (const Slide& slide : slides) {
        slide.start();
        // Read after the start, because starting a slide may itself place the element.
        const Vector2 from = slide.rect->anchoredPosition();
        StepSeconds(slide.seconds / 2);
        const Vector2 halfway = slide.rect->anchoredPosition();
        // With the half before it this makes one and a half times the duration, so the slide has
        // surely ended.
        StepSeconds(slide.seconds);
        const Vector2 to = slide.rect->anchoredPosition();
        // Without a real distance the next check would say nothing.
        ASSERT_GT(Vector2::Distance(from, to), 100) << slide.what;
        // At half time an even slide is at the middle of its path. The 8 percent allows for whole
        // frames: 40 units on a path of 500. A quadratic ease would be off by 25 percent.
        EXPECT_LT(Vector2::Distance(halfway, (from + to) / 2), Vector2::Distance(from, to) * 0.08f)
            << slide.what;
    }
}

TEST_F(HandTest, PotionsAreTappedOrDroppedUntilNoneIsLeft) {
    tuning().manaRegenTime = 1000;
    StartWithHud();
    const UIOrbDragController& card = *hud().manaPotionButton->orbDragController;
    const Vector2 home = At(*hud().manaPotionButton);
    const auto potions = [] { return Stat(local(), PlayerStatType::ManaPotion); };
    SetStat(local(), PlayerStatType::Mana, 0);

    host.Tap(home);
    host.Tap(home);
    EXPECT_EQ(potions(), 1) << "the second tap fell into the cooldown";
    // Waits out the cooldown; until then a further tap or drag would do nothing.
    ASSERT_TRUE(StepUntil([&] { return card.isDraggable; }));
    EXPECT_EQ(Stat(local(), PlayerStatType::Mana), tuning().manaPotionEffect);

    // Level with a lane but straight in line with the button, so it is a valid drop that lies
    // close to home.
    const Vector2 laneNearHome{home.x, OnLane(2).y};
    Hold(home, OnLane(0));
    // A potion is not tied to one lane, so all three light up wherever it hovers.
    EXPECT_EQ(LitLanes(), (std::vector{true, true, true}));
    host.MovePointer(laneNearHome);
    host.Release(laneNearHome);
    EXPECT_EQ(potions(), 1) << "going far out and coming back calls it off";

    // Ends at the same point as the cancelled drag, but goes there directly. The path decides, not
    // the place of release.
    host.Drag(home, laneNearHome);
    EXPECT_EQ(potions(), 0);
    StepSeconds(3);
    EXPECT_TRUE(IsHome(card)) << "no cooldown follows the last potion, and yet its card goes home";
    EXPECT_FALSE(card.isDraggable);
}

TEST_F(HandTest, AReadyOrbOnlyEmptiesAsItLeavesWithTheMatch) {
    StartWithHud();
    const UIOrbDragController& card = *hud().manaPotionButton->orbDragController;
    ASSERT_TRUE(StepUntil([&] { return card.isDraggable; }));
    const Ref<Image> icon = card.transform()->Find("Orb/Icon")->GetComponent<Image>();
    ASSERT_EQ(icon->fillAmount, 1);

    session().DebugWin();
    StepSeconds(0.5);
    // An orb that was full has to drop to empty here, while its colour shows that the look of a
    // cooldown was not used.
    EXPECT_EQ(icon->fillAmount, 0);
    EXPECT_EQ(icon->color, Color::white) << "it is not greyed as if it were cooling down";
    EXPECT_FALSE(card.isDraggable);
}

TEST_F(HandTest, AUsedPotionSendsOutThreeOfItsTrailsAtOnce) {
    StartWithHud();
    const Ref<UISpendManaTrailEffectController> trails =
        hud().manaPotionButton->GetComponentInChildren<UISpendManaTrailEffectController>(true);
    ASSERT_TRUE(trails);
    const auto lit = [&] {
        // Disabled images are found too, and only the enabled ones are counted.
        int count = 0;
        for (const auto& trail : trails->GetComponentsInChildren<RawImage>(true))
            count += trail->enabled() ? 1 : 0;
        return count;
    };
    trails->Activate();
    // No frame passes between activation and this count, so the trails must be switched on within
    // the call.
    EXPECT_EQ(lit(), 3) << "the later ones wait to scroll, not to be seen";
    StepSeconds(1);
    EXPECT_EQ(lit(), 0);
}

TEST_F(HandTest, ARingThatIsPutAwayBurstsTheStarsOfItsTokens) {
    StartWithHud();
    const Ref<UIChargeTokenManager> ring =
        hud().manaPotionButton->GetComponentInChildren<UIChargeTokenManager>(true);
    const auto stars = [&] {
        std::vector<float> sizes;
        for (const auto& token : ring->GetComponentsInChildren<UIChargeTokenController>(true))
            sizes.push_back(token->transform()->Find("Star")->localScale().x);
        return sizes;
    };
    ASSERT_FALSE(stars().empty());
    StepSeconds(1);
    // Sizes at rest are taken after a second, so the comparison below sees no animation of the
    // start.
    const std::vector<float> resting = stars();
    // All lit, so that no token goes out, which bursts its star in any case.
    const int all = static_cast<int>(resting.size());
    ring->SetNumberOfChargeTokens(all, ChargeTokenAnimationType::None);
    EXPECT_EQ(stars(), resting) << "an active ring bursts none";

    // The same call with the same count now acts differently, only because the ring is inactive.
    ring->gameObject()->SetActive(false);
    ring->SetNumberOfChargeTokens(all, ChargeTokenAnimationType::None);
    // 1.7 is the size of a burst star, reached at once and without a frame.
    for (const float size : stars()) EXPECT_FLOAT_EQ(size, 1.7f);
}

TEST_F(HandTest, ThePowerWaitsForATarget) {
    for (const GorathData* hero : InterfaceStaticData::GetAllGorathData(false)) {
        if (hero->referenceName == "Giant") localSettings.gorathID = hero->ID;
    }
    const GorathData& giant = *InterfaceStaticData::GetGorathData(localSettings.gorathID);
    // The deck is taken from what this hero allows, and before the match starts, as the settings
    // are read for it.
    localSettings.units = giant.GetAllowedOrbIDs(OrbType::Unit);
    localSettings.spells = giant.GetAllowedOrbIDs(OrbType::Spell);
    StartWithHud();
    const Vector2 home = At(*hud().gorathPowerButton);

    // With no enemy on the field the power is refused and both charges stay. The same drag
    // succeeds once a unit stands there.
    host.Drag(home, OnLane(1));
    EXPECT_TRUE(Shows("No targets"));
    EXPECT_EQ(Stat(local(), PlayerStatType::GorathPower), 2);

    AddUnit(remoteID, "Colossus", 0, 4);
    StepSeconds(0.2);
    host.Drag(home, OnLane(1));
    EXPECT_EQ(Stat(local(), PlayerStatType::GorathPower), 1);
    Step(3);
    EXPECT_TRUE(IsHome(*hud().gorathPowerButton->orbDragController));
}

TEST_F(HandTest, APotionInTheAirGoesHomeUnusedWhenTheMatchEnds) {
    StartWithHud();
    Hold(At(*hud().manaPotionButton), OnLane(0));
    ASSERT_NE(LitLanes(), allDark);

    // The match ends while the card is held, and the pointer is let go only afterwards. That late
    // release must not count as a drop, so both potions remain.
    session().DebugWin();
    StepSeconds(0.5);
    host.Release(OnLane(0));
    Step(2);
    EXPECT_TRUE(IsHome(*hud().manaPotionButton->orbDragController));
    EXPECT_EQ(LitLanes(), allDark);
    EXPECT_EQ(Stat(local(), PlayerStatType::ManaPotion), 2);
}

/// Taps, drags and presses the back key at random, for a whole match of each seed.
class MonkeyTest : public HandTest, public testing::WithParamInterface<int> {
protected:
    Vector2 Anywhere() {
        return {chance.Range(0.0f, float(Screen::width())),
                chance.Range(0.0f, float(Screen::height()))};
    }

    // Out of 20 equal chances, 10 drag a control to a random point, 4 tap a control, 3 tap at
    // random, 2 drag between random points, and 1 opens the dialog during a drag. The upper end of
    // Range is left out, which also keeps the index within the list.
    void Act(const std::vector<Vector2>& controls) {
        const Vector2 control = controls[chance.Range(0, int(controls.size()))];
        const int kind = chance.Range(0, 20);
        if (kind < 10) return host.Drag(control, Anywhere(), chance.Range(0.05f, 0.6f));
        if (kind < 14) return host.Tap(control);
        if (kind < 17) return host.Tap(Anywhere());
        if (kind < 19) return host.Drag(Anywhere(), Anywhere());
        // The dialog opens over a card in mid-air.
        Hold(control, Anywhere());
        // Pressed before the release, so the card is let go with the dialog already open.
        host.PressKey(Key::Escape);
        host.Release(Anywhere());
    }

    // Seeded with the test's parameter, so a failing seed can be run again by itself.
    RandomGenerator chance{std::uint64_t(GetParam())};
};

TEST_P(MonkeyTest, LeavesNoCardStuckAndNoLaneLit) {
    // Low health on both sides helps a match end within the 120 turns.
    localSettings.startingHealth = remoteSettings.startingHealth = 12;
    StartWithHud();
    WakeComputer();
    const auto cards = hud().GetComponentsInChildren<UIOrbDragController>();
    std::vector<Vector2> controls{At("EmoteToggle")};
    // The position of the parent, which stays put while its card is dragged about.
    for (const auto& card : cards) controls.push_back(At(*card->transform()->parent()));

    for (int turn = 0; turn < 120 && !session().isGameEnded; ++turn) {
        Act(controls);
        // A card has this long to get home after an action; the checks that follow allow no
        // exception.
        StepSeconds(0.2);
        for (const auto& card : cards)
            ASSERT_TRUE(IsHome(*card)) << card->gameObject()->path() << ", turn " << turn;
        ASSERT_EQ(LitLanes(), allDark) << "turn " << turn;
        // The dialog is closed in about 4 of 5 turns, so now and then the random play goes on with
        // it open.
        if (hud().dialogBoxController->isOpen() && chance.Value() < 0.8f)
            host.PressKey(Key::Escape);
    }
}

// The upper end is left out, so the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Range(1, 5));

}  // namespace
}  // namespace gorath
