#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace gorath {

class DevSkillLevelPanelController;

/// The lobby's skill tree, a row for each level that grants a skill.
class DevSkillLevelPanelManager : public Component {
public:
    static void Describe(Fields<DevSkillLevelPanelManager>& fields);

    void Init();
    /// Each row's choice, or -1.
    std::vector<int> GetActivatedSkills() const;

private:
    Ref<DevSkillLevelPanelController> skillLevelPanelPrefab;
    std::vector<Ref<DevSkillLevelPanelController>> skillLevelPanels;
};

}  // namespace gorath
