#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace gorath {

class DevButtonController;
struct SkillPointGroupData;
class Text;

/// One row of the skill tree in the lobby: one skill or none can be chosen.
class DevSkillLevelPanelController : public Component {
public:
    static void Describe(Fields<DevSkillLevelPanelController>& fields);

    void Init(const SkillPointGroupData& skillPointGroupData);

    /// -1 for no skill.
    int selectedIndex = -1;

private:
    void OnDisable() override;
    void Select(int index);

    Ref<Text> textLevel;
    std::vector<Ref<DevButtonController>> skillButtons;
    bool isInited = false;
    /// The row shown; null until `Init`. Design data stays valid for the whole run.
    const SkillPointGroupData* skillPointGroupData = nullptr;
};

}  // namespace gorath
