// The body of the slide-in manager's maker of this slide-in lives beside it, so that the framework
// builds without the screens.
#include "screens/shop/daily/Slidein_DailyChallenge.h"
#include "ui/framework/slideins/SlideInManager.h"

namespace gorath {

void SlideInManager::CreateDailyChallengeSlideIn(const RewardBranch& reward) {
    CreateAndQueue<Slidein_DailyChallenge>()->Show(reward);
}

}  // namespace gorath
