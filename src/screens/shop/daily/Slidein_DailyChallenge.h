#pragma once

#include "ui/framework/slideins/UISlideIn.h"

namespace gorath {

class Label;
struct RewardBranch;

/// Announces what the daily challenge's claim brought.
class Slidein_DailyChallenge : public UISlideIn {
public:
    static void Describe(Fields<Slidein_DailyChallenge>& fields);

    using UIModule::Show;
    /// Names every reward of the branch with its amount; does nothing for an empty branch.
    void Show(const RewardBranch& rewards);

private:
    Ref<Label> title;
    Ref<Label> message;
};

}  // namespace gorath
