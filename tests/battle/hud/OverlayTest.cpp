/*
 * Plays short battles with the HUD up and checks what the player would see: bars, rings, unit
 * overlays, emotes, dialogs and the controls that slide in. A test sets tuning, unit data or
 * settings first, starts a match, then moves time on with Step, StepSeconds or StepUntil and looks
 * scene objects up by their path. Input goes through host as taps and key presses, so the whole
 * way from the press to the picture is covered. Waits are part of the checks: many lie just before
 * or just after the moment something has to happen. The widget test near the end needs only a
 * world and steps its object by hand.
 */
#include "battle/hud/InterfaceIngameUI.h"
#include "battle/hud/UIGameController.h"
#include "battle/hud/chrome/UIDialogBoxController.h"
#include "battle/hud/chrome/UIFadePanelController.h"
#include "battle/hud/chrome/UISurrenderButtonController.h"
#include "battle/hud/chrome/UIUserNameController.h"
#include "battle/hud/emotes/UIEmoteDisplayer.h"
#include "battle/hud/emotes/UIEmotesPanelController.h"
#include "battle/hud/units/UIHPDotController.h"
#include "battle/hud/units/UIUnitController.h"
#include "battle/hud/units/UIUnitHPManager.h"
#include "battle/hud/units/UIUnitManager.h"
#include "battle/hud/units/UIUnitNameText.h"
#include "battle/hud/village/UIPizzaHPController.h"
#include "battle/hud/village/UIPizzaHPSliceController.h"
#include "battle/hud/village/UIPizzaHPSliceManager.h"
#include "battle/hud/village/VillageHUDController.h"
#include "battle/hud/widgets/BendText.h"
#include "battle/hud/widgets/UISpriteAnimationController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/session/GameSceneController.h"
#include "battle/match/session/InGameEvents.h"
#include "battle/simulation/players/PlayerStatType.h"
#include "battle/simulation/units/UnitBehaviourController.h"
#include "battle/simulation/units/UnitController.h"
#include "devtools/battle/UIAIOrbInfoController.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LayoutRect.h"
#include "engine/canvas/Text.h"
#include "engine/input/Key.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "foundation/config/Globals.h"
#include "foundation/pools/GameObjectPoolController.h"
#include "gamedata/tuning/CoreGameSettingsData.h"
#include "gamedata/units/UnitData.h"
#include "support/ExpectedErrors.h"
#include "support/engine/ScriptedTransport.h"
#include "support/game/HudTest.h"
#include "tutorial/records/TutorialMatchData.h"

namespace gorath {
namespace {

using OverlayTest = HudTest;

TEST_F(OverlayTest, TheManaBarShowsThePointThatIsComingAndDropsAtOnce) {
    // At 20 s a point, the 10 s run below brings in half a point: 7 + 10 / 20 = 7.5 of ten, which
    // is the share of 0.75 expected there.
    tuning().manaRegenTime = 20;
    StartWithHud();
    // Widths are compared with the glass and not as plain numbers, so the checks hold at whatever
    // size the bar is laid out.
    const auto share = [](const char* path) {
        const auto width = [](const char* it) {
            return GameObject::Find(it)->GetComponent<LayoutRect>()->rect().width;
        };
        return width(path) / width("ManaBar/Glass");
    };
    EXPECT_EQ(GameObject::Find("ManaBar/Glass")->children().size(), 10u);

    // Both fills take the coloured fill's height, whatever the lagging one was drawn with.
    const Ref<LayoutRect> spent = GameObject::Find("ManaBar/Spent")->GetComponent<LayoutRect>();
    spent->SetSizeDelta({spent->sizeDelta().x, 5});
    SetStat(local(), PlayerStatType::Mana, 7);
    StepSeconds(10);
    EXPECT_NEAR(share("ManaBar/Fill"), 0.75, 0.01);
    EXPECT_EQ(spent->rect().height,
              GameObject::Find("ManaBar/Fill")->GetComponent<LayoutRect>()->rect().height);

    // The drop takes the started half point along: the fill stands at 0.4 after one step, not at
    // 0.45. The lagging fill is still beyond 0.6 then, which is how the player sees what was just
    // spent.
    SetStat(local(), PlayerStatType::Mana, 4);
    Step();
    EXPECT_NEAR(share("ManaBar/Fill"), 0.4, 0.01);
    EXPECT_GT(share("ManaBar/Spent"), 0.6);
    EXPECT_EQ(GameObject::Find("Crystal/Counter")->GetComponent<Text>()->text, "4");
}

TEST_F(OverlayTest, ARingCracksSliceBySliceAndEachHitThrowsANumber) {
    // With 80 health the top slice stands for the points from 71 to 80. It is full at 80, cracked
    // at 75, broken from 74, and gone at 70, when its last point is lost.
    localSettings.startingHealth = 80;
    StartWithHud();
    const Ref<Image> topSlice = GameObject::Find("LocalVillage/Slice7")->GetComponent<Image>();
    const std::pair<int, const char*> looks[] = {{80, "hud_chrome/slice_full"},
                                                 {75, "hud_chrome/slice_cracked"},
                                                 {74, "hud_chrome/slice_broken"}};
    // The values only go down, so each pass after the first is a hit on the ring as it was left by
    // the pass before.
    for (const auto& [health, sprite] : looks) {
        SetStat(local(), PlayerStatType::Health, health);
        EXPECT_EQ(topSlice->sprite, Resources::Load<Sprite>(sprite)) << health;
        EXPECT_TRUE(topSlice->enabled());
    }
    // The number thrown is the change from the value before, 70 - 74 = -4, while the ring's
    // caption shows the new total.
    SetStat(local(), PlayerStatType::Health, 70);
    EXPECT_FALSE(topSlice->enabled());
    StepSeconds(0.3);
    EXPECT_TRUE(Shows("70"));
    EXPECT_TRUE(Shows("-4"));

    // No tier is as low as this, so it takes the first one's looks.
    InterfaceIngameUI::ShowVillageHitMarker(false, 0, 0);
    // This has to stay a reference to the pool's own list, since the last check on it waits for
    // that list to empty; a copy would keep its entries for good.
    const auto& numbers = VillageHUDController::instance()->villageDamagePool->inUse;
    // Markers of the hits above may still be in use, so the one just thrown is taken from the back
    // of the list.
    const Ref<Transform> zero = numbers.back()->transform();
    EXPECT_TRUE(zero->Find("Few")->gameObject()->activeSelf());
    EXPECT_FALSE(zero->Find("Many")->gameObject()->activeSelf());
    StepSeconds(3);
    EXPECT_TRUE(numbers.empty());

    const Ref<Image> critical = GameObject::Find("LocalVillage/Critical")->GetComponent<Image>();
    EXPECT_FALSE(critical->enabled());
    // The limit is inclusive: health equal to criticalHp already lights the warning.
    SetStat(local(), PlayerStatType::Health, tuning().criticalHp);
    EXPECT_TRUE(critical->enabled());
    // Health below zero is captioned as 0, and no slice may stay lit for it.
    SetStat(local(), PlayerStatType::Health, -3);
    EXPECT_TRUE(Shows("0"));
    for (const auto& slice :
         GameObject::Find("LocalVillage")->GetComponentsInChildren<UIPizzaHPSliceController>())
        EXPECT_FALSE(slice->GetComponent<Image>()->enabled()) << slice->gameObject()->path();
}

TEST_F(OverlayTest, AUnitHasADotForEachPointAndAllGoBack) {
    StartWithHud();
    UnitController& unit = AddUnit(localID, "Minotaur", 1, 4);
    StepSeconds(0.2);
    const UIUnitManager& overlays = *UIUnitManager::instance();
    // The overlay is held on its own because it is looked at again after the unit has been
    // removed.
    const Ref<UIUnitController> overlay = unit.uiUnitController;
    EXPECT_EQ(std::ssize(overlay->unitHPManager->dotsList), unit.health);
    EXPECT_TRUE(overlays.uiDotEffectPool->inUse.empty());

    // The overlay is told of the loss directly and unit.health stays as it is, so the same field
    // can serve as the full value in the calls and checks below. Each lost point bursts in the
    // same frame: two points, two effects.
    overlay->UpdateHitPoints(unit.health - 2, unit.health);
    EXPECT_EQ(overlays.uiDotEffectPool->inUse.size(), 2u);
    StepSeconds(0.5);
    EXPECT_TRUE(overlays.uiDotEffectPool->inUse.empty());

    // Gaining is split over two frames. The dots are back within the call, but their two bursts
    // only start with the next step.
    overlay->UpdateHitPoints(unit.health, unit.health);
    EXPECT_EQ(std::ssize(overlay->unitHPManager->dotsList), unit.health);
    EXPECT_TRUE(overlays.uiDotEffectPool->inUse.empty()) << "a gained point bursts a frame later";
    Step();
    EXPECT_EQ(overlays.uiDotEffectPool->inUse.size(), 2u);

    // Removal has to hand back the overlay, its dots and its effects. Anything still in use after
    // this second would be lost to the units that come later.
    unit.Remove(true);
    StepSeconds(1);
    EXPECT_TRUE(overlay->isInPool);
    EXPECT_TRUE(overlays.uiDotPool->inUse.empty());
    EXPECT_TRUE(overlays.uiDotEffectPool->inUse.empty());
}

TEST_F(OverlayTest, ARemoteUnitsDotsAreMirroredUntilItChangesLanesAndFaintUnderground) {
    // The offset makes the mirroring visible in the position as well: 22 for the local unit, -22
    // for the remote one.
    UnitKind("Minotaur").HpDotsOffsetX = 0.5f;
    StartWithHud();
    UnitController& mine = AddUnit(localID, "Minotaur", 1, 4);
    UnitController& theirs = AddUnit(remoteID, "Minotaur", 1, 4);
    StepSeconds(0.2);
    const auto row = [](const UnitController& unit) {
        return unit.uiUnitController->unitHPManager->transform();
    };
    // The offset sits on the row's parent while the mirroring scale sits on the row itself, so the
    // two are read from different transforms.
    const auto side = [&](const UnitController& unit) {
        return row(unit)->parent()->localPosition().x;
    };
    EXPECT_EQ(row(mine)->localScale().x, 1);
    EXPECT_EQ(row(theirs)->localScale().x, -1);
    EXPECT_FLOAT_EQ(side(mine), 22);
    EXPECT_FLOAT_EQ(side(theirs), -22);
    // ScaleToLane places the row by the plain offset, without regard to the side, so the remote
    // unit's dots end where a local unit's would.
    theirs.uiUnitController->ScaleToLane(theirs);
    EXPECT_FLOAT_EQ(side(theirs), 22);

    // Going underground comes first, so that the second pass also proves that the dots get their
    // full alpha back. UpdateHitPoints is called with unchanged health because it is what repaints
    // them.
    for (const bool underground : {true, false}) {
        theirs.behaviourController->isUnderground = underground;
        theirs.uiUnitController->UpdateHitPoints(theirs.health, theirs.health);
        for (const auto& dot : theirs.uiUnitController->unitHPManager->dotsList)
            EXPECT_FLOAT_EQ(dot->image->color.a, underground ? 0.4f : 1) << underground;
    }
}

// Each unit that a spell strikes shows its name once; a second spell on the unit within the first's
// two seconds starts the rise and the fade again from the dots.
TEST_F(OverlayTest, ASpellsNameRisesOverEachUnitItStrikesAndASecondOneStartsOver) {
    // The cast time sets the clock for the whole test: a spell strikes about 0.5 s after its Cast.
    tuning().minimumSpellCastTime = 0.5f;
    StartWithHud();
    const UnitController& front = AddUnit(localID, "Minotaur", 1, 4);
    const UnitController& behind = AddUnit(localID, "Minotaur", 1, 2);
    StepSeconds(0.2);
    const auto label = [](const UnitController& unit) {
        return unit.uiUnitController->transform()->Find("Feedback")->GetComponent<Text>();
    };
    // The height is taken from the dots' row and not from the overlay's origin, so 0 means level
    // with the dots wherever the row is placed.
    const auto rise = [&](const UnitController& unit) {
        return label(unit)->transform()->localPosition().y -
               unit.uiUnitController->unitHPManager->transform()->parent()->localPosition().y;
    };
    const SpellData& drums = SpellNamed("Rage");
    const std::string name = drums.localizedName();

    // The second strikes 1.7 s after the first, while the first's name fades.
    Cast(localID, drums, 1);
    StepSeconds(1.7);
    Cast(localID, drums, 1);
    // Counted from the first Cast, the strikes fall at about 0.5 s and 2.2 s. This look comes at
    // 2.15 s, when the first name is 1.65 s into its two seconds: high above the dots and partly
    // faded.
    StepSeconds(0.45);
    for (const UnitController* unit : {&front, &behind}) {
        EXPECT_EQ(label(*unit)->text, name);
        EXPECT_GT(rise(*unit), 40);
        EXPECT_LT(label(*unit)->color.a, 1) << "fading";
    }

    // At 2.25 s the second strike is only about 0.05 s old, so the name is low again and fully
    // opaque.
    StepSeconds(0.1);
    EXPECT_LT(rise(front), 10) << "back at the dots";
    EXPECT_FLOAT_EQ(label(front)->color.a, 1);
    EXPECT_EQ(label(front)->outlineColor, Globals::playerColorLocal);
    // Now it is 2.75 s. The first name would have faded out at 2.5 s, so an alpha of 1 shows that
    // its fade no longer touches the label.
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(label(front)->color.a, 1) << "the first spell's fade is over with";
    // At 4.25 s the second name's two seconds, which began at 2.2 s, have run out.
    StepSeconds(1.5);
    EXPECT_FLOAT_EQ(label(front)->color.a, 0);
}

TEST_F(OverlayTest, ADevelopersUnitKeepsItsNameFromItsFirstFrame) {
    UnitKind("Minotaur").devUnit = true;
    StartWithHud();
    // The second unit, in another lane, shows that the name is given to each unit of the kind and
    // not just to the first.
    for (int lane = 0; lane < 2; ++lane) {
        const UnitController& unit = AddUnit(localID, "Minotaur", lane, 4);
        StepSeconds(0.2);
        ASSERT_TRUE(unit.uiNameText);
        EXPECT_EQ(unit.uiNameText->GetComponentInChildren<Text>()->text, unit.data().referenceName);
    }
}

using ChromeTest = HudTest;

TEST_F(ChromeTest, AnEmoteIsSentFromThePanelAndThenHasToWait) {
    StartWithHud();
    // Listening to the event shows what was really sent, apart from what the bubbles display.
    std::vector<int> heard;
    InGameEvents::OnEmoteReceived().Connect(&session(), [&](int id) { heard.push_back(id); });
    const UIEmotesPanelController& emotes = *hud().emotesPanel;

    host.Tap(At("EmoteToggle"));
    StepSeconds(0.5);
    host.Tap(OnLane(2));
    EXPECT_FALSE(emotes.isShowing) << "a press outside closes it";

    StepSeconds(0.5);
    host.Tap(At("EmoteToggle"));
    StepSeconds(0.5);
    // The spot is looked up once and tapped twice. Only the first tap sends, so a double tap comes
    // out as the single ID 6.
    const Vector2 oops = At("Oops");
    host.Tap(oops);
    host.Tap(oops);
    StepSeconds(0.6);
    EXPECT_EQ(heard, std::vector{6});
    EXPECT_EQ(GameObject::Find("LocalBubble")->GetComponentInChildren<Text>()->text, "Oops!");

    // The toggle was tapped long enough ago, but an emote went out about 0.6 s earlier, and that
    // alone keeps the panel from opening.
    host.Tap(At("EmoteToggle"));
    EXPECT_FALSE(emotes.isShowing);
}

// Each side's bubble stands beside its hero, clear of the side's rating chip above it.
TEST_F(ChromeTest, AnEmoteBubbleLeavesItsSidesRatingInSight) {
    StartWithHud();
    // Gives an object's rectangle in world space. The corners may change places when a parent is
    // turned or mirrored, which is why the lower one is found with min and the size with abs.
    const auto area = [](const char* path) {
        const Ref<GameObject> object = GameObject::Find(path);
        // A lambda that returns a value cannot use the ASSERT macros, so a missing object is
        // reported with ADD_FAILURE. Without that, the empty rectangle could pass for one that
        // meets nothing.
        if (!object || !object->GetComponent<LayoutRect>()) {
            ADD_FAILURE() << "no " << path;
            return Rect{};
        }
        const LayoutRect& rect = *object->GetComponent<LayoutRect>();
        const Rect own = rect.rect();
        const Vector3 low = rect.transform()->TransformPoint({own.x, own.y, 0});
        const Vector3 high =
            rect.transform()->TransformPoint({own.x + own.width, own.y + own.height, 0});
        return Rect{std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                    std::abs(high.y - low.y)};
    };
    // The comparisons are strict, so areas that merely touch do not meet: one that ends at x = 10
    // and one that begins at 10 are clear of each other.
    const auto meet = [](const Rect& a, const Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
               b.y < a.y + a.height;
    };
    // The bubbles are reached through the panel's transform because GameObject::Find does not turn
    // them up before they are shown.
    for (const char* side : {"LocalBubble", "RemoteBubble"})
        hud().emotesPanel->transform()->Find(side)->GetComponent<UIEmoteDisplayer>()->DisplayText(
            "Well played!");
    StepSeconds(0.6);
    EXPECT_FALSE(meet(area("LocalBubble/Bounce/Turn/Phrase"), area("LocalRating")));
    EXPECT_FALSE(meet(area("RemoteBubble/Bounce/Turn/Phrase"), area("RemoteRating")));
}

TEST_F(ChromeTest, TheEmotePanelIgnoresAQuickSecondToggleAndClosesByItself) {
    StartWithHud();
    const UIEmotesPanelController& emotes = *hud().emotesPanel;
    host.Tap(At("EmoteToggle"));
    StepSeconds(0.2);
    host.Tap(At("EmoteToggle"));
    EXPECT_TRUE(emotes.isShowing) << "still sliding in";
    // Counted from the opening tap, the panel is still there at 4.5 s and gone at 5.5 s, so it
    // closes by itself somewhere between. The ignored tap neither closed it nor upset that clock.
    StepSeconds(4.3);
    EXPECT_TRUE(emotes.isShowing);
    StepSeconds(1);
    EXPECT_FALSE(emotes.isShowing);
}

TEST_F(ChromeTest, APanelThatClosedByItselfOpensAgainAtOnce) {
    StartWithHud();
    const UIEmotesPanelController& emotes = *hud().emotesPanel;
    host.Tap(At("EmoteToggle"));
    StepSeconds(0.5);
    host.Tap(OnLane(2));
    ASSERT_FALSE(emotes.isShowing);
    // The next tap comes 0.75 s after the last click on the toggle but just 0.25 s after the panel
    // closed, so a wait that counted from the closing could show up here.
    StepSeconds(0.25);
    host.Tap(At("EmoteToggle"));
    EXPECT_TRUE(emotes.isShowing) << "only a click on the toggle makes the next one wait";
}

TEST_F(ChromeTest, AnEmoteOfNobodyOrAnUnknownOneIsLoggedAndNotShown) {
    StartWithHud();
    // The error is announced before the call that logs it, as in the other tests that expect one.
    ExpectError("Cannot find player with player ID: 77");
    hud().emotesPanel->DisplayEmote(77, 0);
    Step();
    // A bubble can be found by name once it has been shown, so finding none means that neither
    // side displayed the emote.
    EXPECT_FALSE(GameObject::Find("RemoteBubble")) << "nobody is not the opponent";
    EXPECT_FALSE(GameObject::Find("LocalBubble"));
    ExpectError("Emote ID mismatch. Tried to get emote with ID: 200");
    // Here the player exists and the emote does not, the reverse of the case above; it has to end
    // the same way, with a log entry and no bubble.
    hud().emotesPanel->DisplayEmote(localID, 200);
    EXPECT_FALSE(GameObject::Find("LocalBubble"));
}

TEST_F(ChromeTest, EveryEmoteThatAPeerMaySendHasABubble) {
    StartWithHud();
    for (int id = 0; id < 8; ++id) {
        hud().emotesPanel->DisplayEmote(remoteID, id);
        EXPECT_TRUE(GameObject::Find("RemoteBubble")) << id;
    }
}

TEST_F(ChromeTest, TheFadePanelStartsClearAndSaysWhatIsAwaited) {
    StartWithHud();
    const Ref<GameObject> panel = GameObject::Find("HudCanvas/Fade");
    EXPECT_EQ(panel->GetComponent<Image>()->color.a, 0);
    EXPECT_FALSE(Shows("Please wait ..."));

    // The first argument is the alpha to reach. The 0.3 s that follow are more than the 0.2 s
    // passed, so the panel is at exactly 0.5 by then.
    panel->GetComponent<UIFadePanelController>()->Fade(0.5f, 0.2f, false);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(panel->GetComponent<Image>()->color.a, 0.5f);
    EXPECT_TRUE(Shows("Please wait ...")) << "a match without peers";
}

TEST_F(ChromeTest, SurrenderAsksFirst) {
    StartWithHud();
    // The key works as a switch. Three presses open, close and open again, which leaves the
    // question up for the tap that follows.
    for (const bool opens : {true, false, true}) {
        host.PressKey(Key::Escape);
        EXPECT_EQ(Shows("Surrender?"), opens);
    }
    // Child 0 is the button that calls it off and child 1 the one that surrenders; the tests below
    // count on the same order.
    host.Tap(At(*GameObject::Find("Dialog/Box/Buttons")->transform()->GetChild(0)));
    EXPECT_FALSE(Shows("Surrender?"));
    EXPECT_FALSE(session().isGameEnded);

    host.Tap(At(*hud().surrenderButton));
    host.Tap(At(*GameObject::Find("Dialog/Box/Buttons")->transform()->GetChild(1)));
    ASSERT_TRUE(StepUntil([] { return session().isGameEnded; }));
    EXPECT_EQ(PlayerManager::GetWinnerID(), remoteID);
    // Once the game has ended there is nothing to give up, so the key no longer asks.
    host.PressKey(Key::Escape);
    EXPECT_FALSE(Shows("Surrender?"));
}

// The back key belongs to the surrender question; the emote panel leaves by itself, and until then
// lies under the question with nothing of it to tap.
TEST_F(ChromeTest, TheSurrenderQuestionCoversAnOpenEmotePanel) {
    StartWithHud();
    int emotes = 0;
    InGameEvents::OnEmoteReceived().Connect(&session(), [&](int) { ++emotes; });
    host.Tap(At("EmoteToggle"));
    StepSeconds(0.5);
    // The spot has to be found while the panel is still uncovered; it is tapped again once the
    // question lies over it.
    const Vector2 oops = At("Oops");

    host.PressKey(Key::Escape);
    ASSERT_TRUE(Shows("Surrender?"));
    EXPECT_TRUE(hud().emotesPanel->isShowing);
    // The tap lands where the emote was. It must neither reach the button beneath nor dismiss the
    // question.
    host.Tap(oops);
    StepSeconds(0.6);
    EXPECT_EQ(emotes, 0);
    EXPECT_TRUE(Shows("Surrender?"));

    // The panel's own time runs on under the question, so it has closed by now although nobody
    // touched it.
    StepSeconds(5);
    EXPECT_FALSE(hud().emotesPanel->isShowing);
    host.Tap(At(*GameObject::Find("Dialog/Box/Buttons")->transform()->GetChild(0)));
    EXPECT_FALSE(Shows("Surrender?"));
    EXPECT_FALSE(session().isGameEnded);
}

TEST_F(ChromeTest, ADialogReplacesTheSurrenderDialogAndTheBackKeyDismissesIt) {
    StartWithHud();
    host.PressKey(Key::Escape);
    // Only one dialog is up at a time. Opening another takes the surrender question down, and its
    // button has to drop isClicked, since its question is no longer on screen.
    hud().dialogBoxController->Init("Disconnected", "", {"OK"});
    Step();
    EXPECT_FALSE(hud().surrenderButton->isClicked);
    EXPECT_FALSE(Shows("Surrender"));

    host.PressKey(Key::Escape);
    EXPECT_FALSE(hud().dialogBoxController->isOpen()) << "the back key dismisses any dialog";
    // The press before this one was used up by the other dialog; only with that gone does the key
    // ask about surrender again.
    host.PressKey(Key::Escape);
    EXPECT_TRUE(Shows("Surrender?"));
    host.Tap(At(*GameObject::Find("Dialog/Box/Buttons")->transform()->GetChild(0)));
    EXPECT_FALSE(hud().dialogBoxController->isOpen());
    EXPECT_FALSE(session().isGameEnded);
}

TEST_F(ChromeTest, TheLiveGameHasNoSurrender) {
    Globals::SetServerState(Globals::ServerState::LIVE);
    StartWithHud();
    host.PressKey(Key::Escape);
    // The check is on the dialog box itself and not on a caption, so a dialog with any other text
    // would fail it too.
    EXPECT_FALSE(hud().dialogBoxController->isOpen());
}

TEST_F(ChromeTest, TheHudKeepsAnEmptyTextForTheComputersDecisions) {
    StartWithHud();
    const auto texts = FindComponents<UIAIOrbInfoController>(true);
    // Has to be an ASSERT: with an empty list, front() on the next line would be undefined
    // behaviour.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts.front()->textField->text, "");
}

TEST_F(ChromeTest, APlateWaitsAndThenSlidesInAtAnEvenPace) {
    StartWithHud();
    const Ref<LayoutRect> plate = GameObject::Find("LocalName")->GetComponent<LayoutRect>();
    const Vector2 home = plate->anchoredPosition();
    // The plate is moved 160 off its place and slides back. The checks fit a wait of about 0.8 s
    // and a slide of about 0.3 s: at 0.95 s half the way, 80, is left, and at 1.15 s the plate is
    // home.
    plate->SetAnchoredPosition(home + Vector2{0, 160});
    plate->GetComponent<UIUserNameController>()->AnimateIn();
    StepSeconds(0.8);
    EXPECT_NEAR(plate->anchoredPosition().y, home.y + 160, 1);
    StepSeconds(0.15);
    EXPECT_NEAR(plate->anchoredPosition().y, home.y + 80, 12);
    StepSeconds(0.2);
    EXPECT_EQ(plate->anchoredPosition(), home);
}

TEST_F(ChromeTest, TheControlsComeInOneAfterAnotherAndLeaveWithTheMatch) {
    tuning().gameStartTime = 10;
    tuning().gameFlyinTime = 5;
    tuning().specialOrbShowTime = 2;
    remoteSettings.ActivateAI();
    connector().InitOfflinePlay(localSettings, remoteSettings);
    // Stops as soon as the intro has started, so the waits below can be counted from that moment.
    ASSERT_TRUE(
        StepUntil([] { return FindComponent<GameSceneController>() && session().isIntroStarted; }));
    // A control counts as in only when it rests at exactly zero, so one that is still sliding
    // counts as out.
    const auto isIn = [](const char* name) {
        return GameObject::Find(name)->GetComponent<LayoutRect>()->anchoredPosition() ==
               Vector2::zero;
    };
    const auto shown = [&] {
        return std::vector{isIn("HudCanvas/ManaPotion"), isIn("HudCanvas/Hand"),
                           isIn("Plates/Villages")};
    };

    // From the start of the intro, nothing is in at 3.4 s, the potion alone at 5.4 s, and the hand
    // and the rings as well at 6.4 s.
    StepSeconds(3.4);
    EXPECT_EQ(shown(), (std::vector{false, false, false}));
    StepSeconds(2);
    EXPECT_EQ(shown(), (std::vector{true, false, false}));
    StepSeconds(1);
    EXPECT_EQ(shown(), (std::vector{true, true, true}));

    // Brings the clock to 14.4 s, beyond the gameStartTime of 10 s, before the potion is tapped
    // and the match is won.
    StepSeconds(8);
    host.Tap(At("ManaPotion/Centre/Card"));
    host.Tap(At("DebugWin"));
    // The hand leaves first: 2.8 s after the win it is gone while the potion and the rings still
    // stand, and at 5.3 s all three are out.
    StepSeconds(2.8);
    EXPECT_EQ(shown(), (std::vector{true, false, true}));
    EXPECT_EQ(GameObject::Find("ManaPotion/Centre/Stash/Count")->GetComponent<Text>()->text, "1")
        << "the potion that is left goes back";
    EXPECT_TRUE(Shows("AI"));

    StepSeconds(2.5);
    EXPECT_EQ(shown(), (std::vector{false, false, false}));
    EXPECT_FALSE(Shows("AI")) << "the opponent's ring takes its caption along";
}

TEST_F(ChromeTest, DeveloperModeRunsWithoutTheHand) {
    Globals::SetDevMode(true);
    StartWithHud();
    EXPECT_FALSE(GameObject::Find("HudCanvas/Hand"));
    EXPECT_TRUE(UIPizzaHPController::instance()->isShown);
    // Ending the match is part of the test, because the HUD's closing has to cope without a hand
    // too.
    session().Surrender();
    EXPECT_TRUE(StepUntil([] { return session().isGameEnded; }));
    // No check follows; these two seconds merely run what comes after the end, which has to get
    // through without the hand.
    StepSeconds(2);
}

TEST_F(ChromeTest, ATutorialNamesTheLocalPlayerAndShowsNoFlagRatingOrEmotes) {
    // This is a reference into the static data, so the changes below reach the match that is
    // started by its ID further down.
    TutorialMatchData& match = *InterfaceStaticData::tutorialMatches().at(0);
    match.stories.clear();
    match.rules.showVillageHP = false;
    // A name unlike the expected "You" proves that the tutorial puts its own in place of the
    // player's.
    localSettings.username = "Stranger";
    connector().InitTutorialMatch(match.ID, localSettings);
    ASSERT_TRUE(StepUntil([] { return PlayerManager::GetLocalPlayer() && session().isInSession; }));
    StepSeconds(4);
    EXPECT_EQ(GameObject::Find("LocalName/Name")->GetComponent<Text>()->text, "You");
    EXPECT_FALSE(GameObject::Find("LocalName/Frame"));
    EXPECT_FALSE(GameObject::Find("RemoteName/Frame")) << "the computer has no country";
    for (const char* rating : {"LocalRating", "RemoteRating"}) {
        const Ref<GameObject> chip = GameObject::Find(rating);
        ASSERT_TRUE(chip) << rating;
        const LayoutRect& rect = *chip->GetComponent<LayoutRect>();
        // The chip exists but is parked. Its lower edge is its y less half its height, so one 40
        // high at y = 25 would end 5 above the screen's top edge.
        EXPECT_GT(rect.anchoredPosition().y - rect.rect().height / 2, 0)
            << rating << " waits above the top edge";
    }
    EXPECT_NE(GameObject::Find("EmoteToggle")->GetComponent<LayoutRect>()->anchoredPosition().x, 0);

    EXPECT_FALSE(UIPizzaHPController::instance()->isShown);
    // A single point of damage is enough, and the rings are shown within the call, without a step
    // in between.
    SetStat(local(), PlayerStatType::Health, Stat(local(), PlayerStatType::Health) - 1);
    EXPECT_TRUE(UIPizzaHPController::instance()->isShown) << "the first hit brings the rings";
}

TEST_F(ChromeTest, ASlowLinkIsWarnedOf) {
    ScriptedTransport& link = StartOnlineBattle(true);
    StepSeconds(13);
    // The limit is exclusive: 350 is still fine and 351 brings the warning. The 20 at the end
    // checks that it goes away again.
    for (const int ping : {350, 351, 20}) {
        link.roundTrip = ping;
        StepSeconds(0.3);
        EXPECT_EQ(Shows("Weak connection"), ping > 350) << ping;
    }
}

using HudWidgetTest = WorldTest;

TEST_F(HudWidgetTest, AFlipbookAdvancesAFrameAStepAndStopsOnItsFirstFrame) {
    const Ref<GameObject> object = GameObject::Create("Flipbook");
    const Ref<Image> image = object->AddComponent<Image>();
    const Ref<UISpriteAnimationController> flipbook =
        object->AddComponent<UISpriteAnimationController>();
    const auto texture = std::make_shared<Texture>(6, 1);
    // Every frame gets a sprite object of its own, as the frame is later told by which object the
    // image holds.
    for (int i = 0; i < 6; ++i)
        flipbook->sprites.push_back(std::make_shared<Sprite>(texture, Rect{float(i), 0, 1, 1}));
    // Six frames in 0.2 s make a frame last about 0.033 s.
    EXPECT_FLOAT_EQ(flipbook->duration(), 0.2f);

    // Gives the index of the sprite on show, or 6, one past the last, if the image holds none of
    // them.
    const auto frame = [&] {
        return std::ranges::find(flipbook->sprites, image->sprite) - flipbook->sprites.begin();
    };
    const auto stepped = [&] {
        flipbook->ManualUpdate();
        return frame();
    };
    flipbook->Play();
    EXPECT_EQ(frame(), 0);
    // A step of 0.11 s is more than three frames' worth, which come one a call.
    Step(1, 0.11);
    // 0.11 s covers 3.3 frames, so three calls move on and the fourth finds nothing due. Braces
    // evaluate their items from left to right, which keeps the calls in order.
    EXPECT_EQ((std::vector{stepped(), stepped(), stepped(), stepped()}),
              (std::vector<std::ptrdiff_t>{1, 2, 3, 3}));
    Step(1, 0.11);
    // Three more frames are due: 4, 5, and then the return to frame 0, where playing ends.
    EXPECT_EQ((std::vector{stepped(), stepped(), stepped()}),
              (std::vector<std::ptrdiff_t>{4, 5, 0}));
    EXPECT_FALSE(flipbook->isPlaying);
}

TEST_F(ChromeTest, BentTextFollowsItsCircle) {
    VertexList vertices{{.position = {0, 0, 0}}, {.position = {1, 0, 0}}};
    // The circle here has radius 1 and its top at the origin, so that point stays put. The one at
    // x = 1 goes 45 degrees round: x = sin 45 = 0.707 and y = cos 45 - 1 = -0.293.
    Spawn<BendText>()->Modify(vertices);
    EXPECT_EQ(vertices[0].position, Vector3::zero);
    EXPECT_NEAR(vertices[1].position.x, 0.707, 0.001);
    EXPECT_NEAR(vertices[1].position.y, -0.293, 0.001);
}

}  // namespace
}  // namespace gorath
