#include "screens/shop/daily/Slidein_DailyChallenge.h"

#include "base/reflect/Fields.h"
#include "base/text/Format.h"
#include "engine/widgets/Label.h"
#include "foundation/text/Strings.h"
#include "service/rewards/RewardBranch.h"

namespace gorath {

void Slidein_DailyChallenge::Describe(Fields<Slidein_DailyChallenge>& fields) {
    fields.Base<UISlideIn>();
    fields.Add("title", &Slidein_DailyChallenge::title);
    fields.Add("message", &Slidein_DailyChallenge::message);
}
GORATH_REGISTER(Slidein_DailyChallenge);

void Slidein_DailyChallenge::Show(const RewardBranch& rewards) {
    constexpr auto token = GameCurrencyConstants::Token;
    const CurrencyRewardItem prize(token, rewards.CurrencyRewardItems.at(token));
    if (prize.Amount <= 0) return;

    UIModule::Show({});
    title->text = Strings::Get("SLIDEIN_DAILY_COMPLETE_TITLE");
    message->text = Format(Strings::Get("SLIDEIN_DAILY_COMPLETE_MESSAGE"),
                           Format(prize.RewardTitle(), prize.GetAmountAsString()));
}

}  // namespace gorath
