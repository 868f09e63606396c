#pragma once

#include "foundation/flow/Delay.h"
#include "gamedata/meta/MetaConstants.h"
#include "ui/framework/layout/ListOfGameObjectList.h"
#include "ui/framework/layout/WidgetLayoutLists.h"
#include "ui/framework/root/UIModule.h"

namespace gorath {

class AnimatedNumberLabel;
class ColorTween;
class GameManager;
class Gorath_Normalized;
class Label;
class PositionTween;
class SpriteWidget;
class WidgetTween;
struct GorathSelection;

/// The lower part of the main menu: the hero on its dais, the play button, the side columns and
/// the purchase panels of the two kinds of charges.
class RegularFrontScreenUI : public UIModule {
public:
    static void Describe(Fields<RegularFrontScreenUI>& fields);

    void Init() override;
    /// Shows the module and fills its counters and price buttons.
    void SetUp(GameManager& gameManager, Action<GameCurrencyConstants, int> manaChargePurchase,
               Action<GameCurrencyConstants, int> powerChargePurchase, Action<> backBtnPressed,
               bool inTutorial);
    /// Replaces the hero's model; `callback` runs once it wears the selected skin, or at once
    /// without a model when there is none to show.
    void CreateGorath(const GorathSelection& gorathSelection, Action<> callback);
    /// The counters pulse while there is room for more charges.
    void CheckManaCharges();
    void CheckGorathPowerCharges();
    /// Opens the purchase panel of a charge that the player has none of.
    void CheckIfChargesAreZero();
    /// Locks the play button while the service counts a match of the player as running.
    void CheckIfCanPlay();
    void SetTweenContainers(bool isIntro, float duration, Action<> callback);

    /// What the player holds and has bought but not yet sent.
    static int ChargesShown(ConsumableConstants kind);

    Ref<GameObject> tournamentButton, tournamentButtonNotification;
    Ref<GameObject> unitsButton, unitsButtonNotification;
    Ref<SpriteWidget> unitsButtonBadge;
    Ref<GameObject> skillsButton, skillsButtonNotification;
    Ref<SpriteWidget> skillsButtonBadge;
    Ref<SpriteWidget> manaChargeGlowSpriteIcon, manaChargeSpriteIcon;
    Ref<PositionTween> expandManaButton;
    Ref<PositionTween> expandMysteryBox;
    Ref<GameObject> expandMysteryboxButton;
    Ref<Label> expandMysteryboxLabel;
    Ref<SpriteWidget> expandMysteryboxSprite;
    Ref<SpriteWidget> gorathPowerGlowSpriteIcon, gorathPowerSpriteIcon;
    Ref<PositionTween> expandChargesButton;
    Ref<GameObject> metaTestButton;
    Ref<GameObject> gorathButton;
    Ref<Label> gorathButtonLabel;
    Ref<GameObject> gorathButtonNotification;
    Ref<SpriteWidget> gorathButtonBadge;
    Ref<GameObject> playButton;
    Ref<Label> playLabel;
    Ref<GameObject> blockedPlayButton;
    Ref<Label> blockedPlayLabel;
    Ref<AnimatedNumberLabel> manaAmountLabel;
    Ref<ColorTween> manaLabelTweenColor;
    Ref<AnimatedNumberLabel> powerAmountLabel;
    Ref<ColorTween> powerLabelTweenColor;
    /// Bound on the template; nothing here reads it.
    Ref<SpriteWidget> powerIcon;
    Ref<SpriteWidget> gorathSelectButtonIcon;
    Ref<PositionTween> tournamentButtonTweenPosition, unitsButtonTweenPosition,
        skillsButtonTweenPosition;
    Ref<WidgetTween> PlayButtonTweenposition, ManaChargeButtonTweenposition,
        PowerChargeButtonTweenposition, GorathSelectButtonTweenposition, LeftSideTweenposition;
    ListOfButtonList pruchaseManaChagereButton, pruchasePowerChargeButton;
    ListOfGameObjectList leftSideButtons, rightSideButtons;
    Ref<GameObject> gorathholder;
    Ref<GameObject> _bgholder;
    Action<> _backBtnPressed;
    Ref<Gorath_Normalized> _normalized;

private:
    void Pulse(ConsumableConstants kind);
    /// The play lock's countdown, "m : ss".
    void ShowTimeLeft();

    StopFunction playLock;
};

}  // namespace gorath
