/*
 * Holds each menu sound as a named field, filled through the keys in `Describe`. Callers get the
 * set from `GorathAudioManager::GetMainMenuAudio` and pass a field on by reference. The player
 * later recognises a sound by that field's address, so the set has to outlive the sounds played
 * from it.
 */
#pragma once

#include "foundation/sound/IGameAudio.h"

namespace gorath {

/// The sounds of the menus.
struct MainMenuAudio : IGameAudio {
    static void Describe(Fields<MainMenuAudio>& fields);

    // Empty because the set belongs to no hero, unit or spell. The base leaves this function pure,
    // so the set could not be created without it.
    std::string name() const override { return {}; }

    // These fields are default-constructed, while those of `SpellAudio` and `UnitAudio` start from
    // `AudioClipData::None()`.
    AudioClipData menuMusic;
    AudioClipData LoadingMusic;
    AudioClipData uiButtonMain;
    AudioClipData uiButtonSub;
    AudioClipData uiButtonTab;
    AudioClipData uiButtonSelect;
    AudioClipData uiButtonBack;
    AudioClipData uiButtonSubback;
    AudioClipData uiButtonSelectUnitOrSpell;
    AudioClipData uiButtonDeselectUnitOrSpell;
    AudioClipData uiButtonCannotDeselectUnitOrSpell;
    AudioClipData uiButtonBuyMana;
    AudioClipData uiButtonBuyGorathPower;
    AudioClipData uiButtonBuyBpBooster;
    AudioClipData uiButtonBuyXpBooster;
    AudioClipData uiSelectGorathOutfit;
    AudioClipData uiSlideIn;
    AudioClipData uiSelectSkill;
    AudioClipData uiSelectUnitOrSpell;
    AudioClipData RewardPayout;
    AudioClipData AncientBoxMoveIn;
    AudioClipData AncientBoxOpen;
    AudioClipData Level_Up;
    AudioClipData Open_Mystery_Box;
    AudioClipData Unlock_Gorath_Or_Outfit;
    AudioClipData OnGameOverScaleUp;
    AudioClipData OnGameOverScaleDown;
    AudioClipData OnGameOverExpand;
    AudioClipData OnGameOverVictory;
    // Being a field of its own, it can be stopped without touching `OnGameOverVictory`, even if
    // both name the same clip.
    AudioClipData OnGameOverVictoryLoop;
    AudioClipData OnGameOverDefeat;
    AudioClipData OnGameOverDefeatLoop;
    AudioClipData OnCountStar1;
    AudioClipData OnCountStar2;
    AudioClipData OnCountStar3;
    AudioClipData CountUpCoins;
    AudioClipData CountUpCoinsEnd;
    AudioClipData CountUpTokens;
    AudioClipData CountUpTokensEnd;
    // Has no `End` field, unlike the other counting sounds.
    AudioClipData CountUpXp;
    AudioClipData OnNormalPopupOpen;
    AudioClipData OnNormalPopupClose;
    AudioClipData OnGameOverTutorialTokenBreak;
    AudioClipData OnAncientUpgrade;
    AudioClipData StoryframeGorathTokenCrossed;
    AudioClipData StoryframeGorathTokenDisabled;
    AudioClipData StoryframeGorathHeartsEnable;
    AudioClipData StoryframeTournamentLockBreaks;
    AudioClipData OnUpgradeMaxHealth;
    AudioClipData OnUpgradeManaPower;
    AudioClipData OnUpgradeGorathPowerCapacity;
    AudioClipData OnUpgradeManaCapacity;
    AudioClipData OnTornadoChargeUnlock;
    AudioClipData CountUpManaCharges;
    AudioClipData CountUpManaChargesEnd;
    AudioClipData CountUpPowerCharges;
    AudioClipData CountUpPowerChargesEnd;
    AudioClipData ancientScreenChainsUnlock;
    AudioClipData ancientScreenDoorUnlock;
    AudioClipData ancientScreenButtonAppear;
    AudioClipData tournamentUnlockFlyBy;
    AudioClipData tournamentUnlockSting;
    AudioClipData tournamentUnlockTablet;
    AudioClipData OnTournamentEnd;
    AudioClipData OnTournamentStart;
};

}  // namespace gorath
