#pragma once

#include "ui/framework/slideins/UISlideIn.h"

namespace gorath {

class Label;
struct RewardBranch;

/// Announces the tokens won in the daily challenge.
class Slidein_DailyChallenge : public UISlideIn {
public:
    static void Describe(Fields<Slidein_DailyChallenge>& fields);

    using UIModule::Show;
    /// Does nothing unless the branch holds tokens.
    void Show(const RewardBranch& rewards);

private:
    Ref<Label> title;
    Ref<Label> message;
};

}  // namespace gorath
