#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "foundation/flow/ActionQueue.h"
#include "service/IServerAdapter.h"
#include "service/model/AncientUnitSelection.h"
#include "tutorial/records/TutorialMatchData.h"

namespace gorath {

class GameData;
struct AncientUnit;
struct LocalPlayer;

/// Follows the player through the tutorial, and says what the menus unlock.
///
/// It knows the tutorial match that the player is on, which units and spells that match adds to the
/// deck, and whether each tutorial element, notification and popup of the menus is due. Until the
/// first profile arrives it answers for an empty player. Main thread only.
class TutorialManager : public Tracked {
public:
    // Tips that the menus record once they have shown something.
    static constexpr const char* GORATH_SELECT_UNLOCKED = "GorathSelectUnlocked";
    static constexpr const char* SKILL_TREE_UNLOCKED = "SkillTreeUnlocked";
    static constexpr const char* TOURNAMENT_UNLOCKED = "TournamentUnlocked";
    static constexpr const char* GORATH_POPUP_UNLOCKED = "GorathPopupUnlocked";
    static constexpr const char* RATE_APP = "RateApp";
    static constexpr std::array<const char*, 3> ANCIENT_UNIT_UNLOCKS = {
        "AncientUnitUnlock_1", "AncientUnitUnlock_2", "AncientUnitUnlock_3"};

    TutorialManager();
    ~TutorialManager() override;

    void SetGameData(std::shared_ptr<GameData> gameData);
    /// Picks the current and the previous tutorial match anew, and hands out their rewards.
    void SetLocalPlayer(const std::shared_ptr<LocalPlayer>& localPlayer);
    /// Lists the units and spells that the current match adds, gives a reward for each one whose
    /// tip is unseen (none in the first match), and records their tips. `onComplete` gets the first
    /// failure of a report at once, or success once every report has succeeded.
    void SetTutorialRewards(PlayerCallback onComplete = {});

    /// Entry `index` of the tutorial matches, counted round from the start; null when there are
    /// none.
    static const gorath::TutorialMatchData* TutorialMatch(int index);
    static int TutorialMatchCount();

    bool IsInFirstTutorialMatch() const;
    bool ShouldShowTutorialElement(const std::string& tutorialElementId) const;
    void MarkTutorialElementAsSeen(const std::string& tutorialElementId) const;
    bool ShouldShowGorathSelectUnlocked() const;
    bool ShouldShowSkillTreeTutorial() const;
    bool ShouldShowTournamentTutorial() const;
    bool FrontScreen_AncinetUnitsAvailable() const;

    /// An empty unit when the current match introduces none.
    AncientUnit GetAncientUnitIdForCurrentMatch() const;
    /// One per ancient unit of every tutorial match, in order.
    std::vector<AncientUnit> GetAllAncientUnitIds() const;

    bool IsUnitUnlocked(int id) const;
    bool IsSpellUnlocked(int id) const;
    bool IsUnitNew(int id) const;
    bool IsSpellNew(int id) const;

    bool ShouldShowSkillTreeNotification() const;
    bool ShouldShowAncientUnlockNotification() const;
    /// `selection` is the selection that the player can first upgrade, or null.
    bool ShouldShowAncientUnlockNotification(const AncientUnitSelection*& selection) const;
    bool ShouldShowMysteryBoxOneTimeClaimable() const;
    bool ShouldShowGetFirstHealthUpgrade() const;
    bool ShouldShowLikeFacebookPage() const { return false; }
    bool ShouldShowGorathUnlockPopup() const;
    bool ShouldShowFacebookLoginPopup() const;
    bool ShouldShowRateAppPopup() const;
    bool ShouldDisplayShowUpgradeNotification() const;
    /// Remembers the running version, so that it answers true once per update of the first two
    /// parts of the version number.
    bool ShouldDisplayChangeLog() const;
    /// "1.12.3" becomes "1.12"; a version of fewer than two parts stays as it is.
    static std::string FormatVersionNumber(const std::string& oldVersionNumber);

    const LocalPlayer& Player() const { return *player; }

    gorath::TutorialMatchData TutorialMatchData;
    gorath::TutorialMatchData previousTutorialMatchData;
    std::vector<int> NewSpellsUnlocked;
    std::vector<int> NewUnitsUnocked;
    /// Orbs whose deck cell the player has touched in this run; filled by the deck screens.
    std::vector<int> newSeenUnitsList;
    std::vector<int> newSeenSpellsList;

private:
    bool TutorialCompleted() const;
    /// Whether a match's deck holds that orb.
    static bool HoldsUnit(const gorath::TutorialMatchData& match, int id);
    static bool HoldsSpell(const gorath::TutorialMatchData& match, int id);
    bool IsNew(bool inCurrent, bool inPrevious) const;
    template <class Reference>
    void QueueNewOrbs(ActionQueue& queue, const std::vector<Reference>& current,
                      const std::vector<Reference>& previous, const char* tipPrefix,
                      std::vector<int>& listed, const PlayerCallback& onComplete);

    std::shared_ptr<LocalPlayer> player;
    std::shared_ptr<GameData> gameData;
};

}  // namespace gorath
