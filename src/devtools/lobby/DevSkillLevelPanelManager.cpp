/*
 * Builds a row for each skill group and later collects the rows' choices. Init comes first: before
 * it there are no rows and the result is empty.
 */
#include "devtools/lobby/DevSkillLevelPanelManager.h"

#include "base/reflect/Fields.h"
#include "devtools/lobby/DevSkillLevelPanelController.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "gamedata/InterfaceStaticData.h"

namespace gorath {

void DevSkillLevelPanelManager::Describe(Fields<DevSkillLevelPanelManager>& fields) {
    fields.Base<Component>();
    fields.Add("skillLevelPanelPrefab", &DevSkillLevelPanelManager::skillLevelPanelPrefab);
}
GORATH_REGISTER(DevSkillLevelPanelManager);

void DevSkillLevelPanelManager::Init() {
    for (const auto& group : InterfaceStaticData::skillPointGroups()) {
        // Rows are appended and never cleared, so a second call would add the whole tree again.
        skillLevelPanels.push_back(Instantiate(skillLevelPanelPrefab, transform().get()));
        skillLevelPanels.back()->Init(*group);
    }
}

std::vector<int> DevSkillLevelPanelManager::GetActivatedSkills() const {
    std::vector<int> skills;
    // Rows without a choice still add their -1, which keeps each entry at its row's position:
    // choices of 1, none and 0 give {1, -1, 0}.
    for (const auto& row : skillLevelPanels) skills.push_back(row->selectedIndex);
    return skills;
}

}  // namespace gorath
