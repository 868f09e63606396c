#pragma once

#include "engine/scene/Component.h"
#include "gamedata/meta/LevelUpData.h"
#include "ui/framework/layout/WidgetLayoutLists.h"

namespace gorath {

class Label;
class ProgressBar;

/// The profile popup's next level: the way there, and what it brings.
class OverviewLevelUpContainer : public Component {
public:
    static void Describe(Fields<OverviewLevelUpContainer>& fields);

    /// Once, when the popup is made.
    void Init();
    /// Only after the tutorial, when the levels mean something.
    void UpdateLevel(const PlayerLevels& levels);
    void UpdateLevel();

private:
    /// The icons of the next level's rewards.
    ListOfSpriteList _levelUpRewards;
    Ref<Label> _lblNextLevelReward;
    Ref<Label> _lblRewardAmountAndName;
    Ref<ProgressBar> _xpbar;
    Ref<Label> _lblLevel;
};

}  // namespace gorath
