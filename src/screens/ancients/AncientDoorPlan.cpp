#include "screens/ancients/AncientDoorPlan.h"

#include <algorithm>

#include "app/GameManager.h"
#include "gamedata/GameData.h"
#include "gamedata/InterfaceStaticData.h"
#include "service/model/LocalPlayer.h"
#include "tutorial/records/TutorialMatchData.h"

namespace gorath {
namespace {

constexpr std::array<const char*, AncientDoorPlan::doorCount> unlockTips = {
    "AncientUnitUnlock_1", "AncientUnitUnlock_2", "AncientUnitUnlock_3"};

const LocalPlayer& Player() {
    return *GameManager::PlayerProfile().Model;
}

std::shared_ptr<AncientUnit> FindAncient(int id) {
    const auto& ancients = GameManager::PlayerProfile().GameData()->AncientsUnits;
    const auto found = std::ranges::find_if(
        ancients, [id](const auto& ancient) { return ancient->unitData->ID == id; });
    return found == ancients.end() ? nullptr : *found;
}

}  // namespace

AncientDoorPlan PlanAncientDoors(bool tutorialCompleted, const std::set<std::string>& tipsSeen,
                                 const std::function<bool(const std::string&)>& due) {
    AncientDoorPlan plan;
    if (tutorialCompleted && tipsSeen.contains(unlockTips[2])) {
        plan.regular = true;
        plan.doors.fill(AncientDoorPlan::Door::Open);
        return plan;
    }
    // The later unlock wins when both are due.
    for (int index = 0; index < 2; ++index) {
        if (!due(unlockTips[index])) continue;
        plan.tipToMark = unlockTips[index];
        plan.numberToUnlock = index;
    }
    // The last one is recorded by the match loading screen, not here.
    if (tutorialCompleted && !tipsSeen.contains(unlockTips[2])) plan.numberToUnlock = 2;

    if (plan.numberToUnlock < 0) {
        for (int index = 0; index < 2; ++index) {
            if (!tipsSeen.contains(unlockTips[index])) continue;
            plan.alreadyUnlocked = index;
            plan.normalButtons[index] = true;
        }
        // Also with nothing unlocked at all: the countdown and the continue button lead on.
        plan.countdownAtOnce = true;
    }
    for (int door = 0; door < AncientDoorPlan::doorCount; ++door) {
        if (plan.numberToUnlock >= 0) {
            plan.doors[door] = door < plan.numberToUnlock ? AncientDoorPlan::Door::Open
                                                          : AncientDoorPlan::Door::Closed;
        } else if (door <= plan.alreadyUnlocked) {
            plan.doors[door] = AncientDoorPlan::Door::Open;
        }
    }
    return plan;
}

namespace ancient_tutorial {

bool ShouldShowTutorialElement(const std::string& tip) {
    const LocalPlayer& player = Player();
    if (player.TutorialCompleted) return false;
    const auto& matches = InterfaceStaticData::tutorialMatches();
    for (int i = 0; i <= player.TutorialMatches && i < std::ssize(matches); ++i) {
        const TutorialMatchData& match = *matches[static_cast<std::size_t>(i)];
        if (match.uiUnlockData.empty()) continue;
        if (std::ranges::find(match.uiUnlockData[0].tipsIDs, tip) !=
            match.uiUnlockData[0].tipsIDs.end()) {
            return !player.TipsSeen.contains(tip);
        }
    }
    return false;
}

std::vector<std::shared_ptr<AncientUnit>> GetAllAncientUnitIds() {
    std::vector<std::shared_ptr<AncientUnit>> ancients;
    for (const auto& match : InterfaceStaticData::tutorialMatches()) {
        for (const UnitReference& reference : match->rules.ancientUnits) {
            ancients.push_back(FindAncient(reference.orbID));
        }
    }
    return ancients;
}

std::shared_ptr<AncientUnit> GetAncientUnitIdForCurrentMatch() {
    const LocalPlayer& player = Player();
    const auto& matches = InterfaceStaticData::tutorialMatches();
    if (matches.empty()) return nullptr;
    const TutorialMatchData* match = nullptr;
    if (!player.TutorialCompleted) {
        const int count = static_cast<int>(matches.size());
        match = matches[static_cast<std::size_t>(player.TutorialMatches % count)].get();
    } else if (!player.TipsSeen.contains(unlockTips[2])) {
        match = matches.back().get();
    }
    if (!match || match->rules.ancientUnits.empty()) return nullptr;
    return FindAncient(match->rules.ancientUnits.front().orbID);
}

}  // namespace ancient_tutorial
}  // namespace gorath
