#include "screens/shop/daily/Slidein_DailyChallenge.h"

#include "base/reflect/Fields.h"
#include "base/text/Format.h"
#include "engine/widgets/Label.h"
#include "foundation/text/Strings.h"
#include "service/rewards/RewardBranch.h"
#include "service/rewards/RewardNames.h"

namespace gorath {

void Slidein_DailyChallenge::Describe(Fields<Slidein_DailyChallenge>& fields) {
    fields.Base<UISlideIn>();
    fields.Add("title", &Slidein_DailyChallenge::title);
    fields.Add("message", &Slidein_DailyChallenge::message);
}
GORATH_REGISTER(Slidein_DailyChallenge);

void Slidein_DailyChallenge::Show(const RewardBranch& rewards) {
    // Every prize is named with the count that the service granted, which may be more than the
    // challenge's popup showed: it reaches the wallet unseen otherwise.
    const std::string names = JoinRewardNames(rewards.RewardList);
    if (names.empty()) return;

    UIModule::Show({});
    title->text = Strings::Get("SLIDEIN_DAILY_COMPLETE_TITLE");
    message->text = Format(Strings::Get("SLIDEIN_DAILY_COMPLETE_MESSAGE"), names);
}

}  // namespace gorath
