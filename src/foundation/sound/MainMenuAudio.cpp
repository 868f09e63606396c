/*
 * Describes the menu sounds to the reflection system by pairing a text key with each member.
 * `GorathAudioManager` reads the definitions into a `StaticGameAudioData`, whose `mainMenu` list
 * holds sets of this type, and these keys connect the two. A sound added to the struct therefore
 * needs an entry here as well.
 */
#include "foundation/sound/MainMenuAudio.h"

#include "base/reflect/Fields.h"

namespace gorath {

// Each key repeats the spelling of its member, but the pointer beside it decides which field is
// meant. All the fields share one type, so a key paired with the wrong member would still compile
// and simply lead to another sound.
void MainMenuAudio::Describe(Fields<MainMenuAudio>& fields) {
    fields.Add("menuMusic", &MainMenuAudio::menuMusic);
    // The capital letter is part of the key, unlike in `menuMusic`. Tidying it here alone would
    // part it from any definitions written with this spelling.
    fields.Add("LoadingMusic", &MainMenuAudio::LoadingMusic);
    fields.Add("uiButtonMain", &MainMenuAudio::uiButtonMain);
    fields.Add("uiButtonSub", &MainMenuAudio::uiButtonSub);
    fields.Add("uiButtonTab", &MainMenuAudio::uiButtonTab);
    fields.Add("uiButtonSelect", &MainMenuAudio::uiButtonSelect);
    fields.Add("uiButtonBack", &MainMenuAudio::uiButtonBack);
    fields.Add("uiButtonSubback", &MainMenuAudio::uiButtonSubback);
    // Differs from `uiSelectUnitOrSpell` below only by the word `Button`. They are two separate
    // fields, and setting one leaves the other as it was.
    fields.Add("uiButtonSelectUnitOrSpell", &MainMenuAudio::uiButtonSelectUnitOrSpell);
    fields.Add("uiButtonDeselectUnitOrSpell", &MainMenuAudio::uiButtonDeselectUnitOrSpell);
    fields.Add("uiButtonCannotDeselectUnitOrSpell",
               &MainMenuAudio::uiButtonCannotDeselectUnitOrSpell);
    fields.Add("uiButtonBuyMana", &MainMenuAudio::uiButtonBuyMana);
    fields.Add("uiButtonBuyGorathPower", &MainMenuAudio::uiButtonBuyGorathPower);
    fields.Add("uiButtonBuyBpBooster", &MainMenuAudio::uiButtonBuyBpBooster);
    fields.Add("uiButtonBuyXpBooster", &MainMenuAudio::uiButtonBuyXpBooster);
    fields.Add("uiSelectGorathOutfit", &MainMenuAudio::uiSelectGorathOutfit);
    fields.Add("uiSlideIn", &MainMenuAudio::uiSlideIn);
    fields.Add("uiSelectSkill", &MainMenuAudio::uiSelectSkill);
    fields.Add("uiSelectUnitOrSpell", &MainMenuAudio::uiSelectUnitOrSpell);
    fields.Add("RewardPayout", &MainMenuAudio::RewardPayout);
    fields.Add("AncientBoxMoveIn", &MainMenuAudio::AncientBoxMoveIn);
    fields.Add("AncientBoxOpen", &MainMenuAudio::AncientBoxOpen);
    // The underscores belong to this key and the next two, and match the member names.
    fields.Add("Level_Up", &MainMenuAudio::Level_Up);
    fields.Add("Open_Mystery_Box", &MainMenuAudio::Open_Mystery_Box);
    fields.Add("Unlock_Gorath_Or_Outfit", &MainMenuAudio::Unlock_Gorath_Or_Outfit);
    fields.Add("OnGameOverScaleUp", &MainMenuAudio::OnGameOverScaleUp);
    fields.Add("OnGameOverScaleDown", &MainMenuAudio::OnGameOverScaleDown);
    fields.Add("OnGameOverExpand", &MainMenuAudio::OnGameOverExpand);
    fields.Add("OnGameOverVictory", &MainMenuAudio::OnGameOverVictory);
    // The ending `Loop` sets nothing by itself: this is one more field of the same type as
    // `OnGameOverVictory`, with a definition of its own.
    fields.Add("OnGameOverVictoryLoop", &MainMenuAudio::OnGameOverVictoryLoop);
    fields.Add("OnGameOverDefeat", &MainMenuAudio::OnGameOverDefeat);
    fields.Add("OnGameOverDefeatLoop", &MainMenuAudio::OnGameOverDefeatLoop);
    // The stars are three single fields and not a list, so the number is part of the key; a fourth
    // star would need its own member and its own entry.
    fields.Add("OnCountStar1", &MainMenuAudio::OnCountStar1);
    fields.Add("OnCountStar2", &MainMenuAudio::OnCountStar2);
    fields.Add("OnCountStar3", &MainMenuAudio::OnCountStar3);
    // Coins, tokens, mana charges and power charges each have a counting sound and a second one
    // ending in `End`. `CountUpXp` has no such partner.
    fields.Add("CountUpCoins", &MainMenuAudio::CountUpCoins);
    fields.Add("CountUpCoinsEnd", &MainMenuAudio::CountUpCoinsEnd);
    fields.Add("CountUpTokens", &MainMenuAudio::CountUpTokens);
    fields.Add("CountUpTokensEnd", &MainMenuAudio::CountUpTokensEnd);
    fields.Add("CountUpXp", &MainMenuAudio::CountUpXp);
    fields.Add("OnNormalPopupOpen", &MainMenuAudio::OnNormalPopupOpen);
    fields.Add("OnNormalPopupClose", &MainMenuAudio::OnNormalPopupClose);
    fields.Add("OnGameOverTutorialTokenBreak", &MainMenuAudio::OnGameOverTutorialTokenBreak);
    fields.Add("OnAncientUpgrade", &MainMenuAudio::OnAncientUpgrade);
    fields.Add("StoryframeGorathTokenCrossed", &MainMenuAudio::StoryframeGorathTokenCrossed);
    fields.Add("StoryframeGorathTokenDisabled", &MainMenuAudio::StoryframeGorathTokenDisabled);
    fields.Add("StoryframeGorathHeartsEnable", &MainMenuAudio::StoryframeGorathHeartsEnable);
    fields.Add("StoryframeTournamentLockBreaks", &MainMenuAudio::StoryframeTournamentLockBreaks);
    fields.Add("OnUpgradeMaxHealth", &MainMenuAudio::OnUpgradeMaxHealth);
    // Separate from `OnUpgradeManaCapacity`, two entries below; `OnUpgradeGorathPowerCapacity`
    // stands between them.
    fields.Add("OnUpgradeManaPower", &MainMenuAudio::OnUpgradeManaPower);
    fields.Add("OnUpgradeGorathPowerCapacity", &MainMenuAudio::OnUpgradeGorathPowerCapacity);
    fields.Add("OnUpgradeManaCapacity", &MainMenuAudio::OnUpgradeManaCapacity);
    fields.Add("OnTornadoChargeUnlock", &MainMenuAudio::OnTornadoChargeUnlock);
    fields.Add("CountUpManaCharges", &MainMenuAudio::CountUpManaCharges);
    fields.Add("CountUpManaChargesEnd", &MainMenuAudio::CountUpManaChargesEnd);
    fields.Add("CountUpPowerCharges", &MainMenuAudio::CountUpPowerCharges);
    fields.Add("CountUpPowerChargesEnd", &MainMenuAudio::CountUpPowerChargesEnd);
    fields.Add("ancientScreenChainsUnlock", &MainMenuAudio::ancientScreenChainsUnlock);
    fields.Add("ancientScreenDoorUnlock", &MainMenuAudio::ancientScreenDoorUnlock);
    fields.Add("ancientScreenButtonAppear", &MainMenuAudio::ancientScreenButtonAppear);
    fields.Add("tournamentUnlockFlyBy", &MainMenuAudio::tournamentUnlockFlyBy);
    fields.Add("tournamentUnlockSting", &MainMenuAudio::tournamentUnlockSting);
    fields.Add("tournamentUnlockTablet", &MainMenuAudio::tournamentUnlockTablet);
    // End comes before start because the entries follow the order of the members in the struct,
    // not the order of events. Keeping the two lists in step makes a forgotten entry easy to spot.
    fields.Add("OnTournamentEnd", &MainMenuAudio::OnTournamentEnd);
    fields.Add("OnTournamentStart", &MainMenuAudio::OnTournamentStart);
}
GORATH_REGISTER(MainMenuAudio);

}  // namespace gorath
