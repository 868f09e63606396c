/*
 * Works out the door plan from the tutorial state alone. A door to reveal is looked for first;
 * tips already seen count only when there is none, and the door states are derived last from
 * whichever of the two numbers was set.
 */
#include "screens/ancients/AncientDoorPlan.h"

#include "tutorial/TutorialManager.h"

namespace gorath {

namespace {

constexpr const auto& unlockTips = TutorialManager::ANCIENT_UNIT_UNLOCKS;
static_assert(unlockTips.size() == AncientDoorPlan::doorCount);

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
            plan.countdownAtOnce = true;
        }
    }
    // With door 1 to reveal, door 0 is open and doors 1 and 2 are closed. With nothing to reveal
    // and tip 1 seen, doors 0 and 1 are open and door 2 stays untouched. With neither, both
    // numbers are -1 and no door changes.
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

}  // namespace gorath
