#pragma once

#include "engine/scene/Component.h"
#include "gamedata/meta/LevelUpData.h"
#include "ui/framework/layout/ListOfGameObjectList.h"

namespace gorath {

class Label;
struct GorathSelection;
class UiMeshRenderer;
class XpBarScript;

/// The profile popup's next level: the way there, and what it brings.
class OverviewLevelUpContainer : public Component {
public:
    static void Describe(Fields<OverviewLevelUpContainer>& fields);

    /// Once, when the popup is made.
    void Init();
    /// Only after the tutorial, when the levels mean something.
    void UpdateLevel(const PlayerLevels& levels);
    /// With the profile's levels.
    void UpdateLevel(const GorathSelection& selection);
    void UpdateLevel();

private:
    /// The models of the next level's rewards, one slot layout for each count.
    ListOfGameObjectList _levelUpRewards;
    Ref<UiMeshRenderer> _levelupMeshRenderer;
    Ref<GameObject> _rewardModelHolder;
    Ref<Label> _lblNextLevelReward;
    Ref<Label> _lblRewardAmountAndName;
    Ref<XpBarScript> _xpbar;
    Ref<UiMeshRenderer> _levelMeshRenderer;
    /// The badge with the next level's number.
    ListOfGameObjectList _levelUpModel;
};

}  // namespace gorath
