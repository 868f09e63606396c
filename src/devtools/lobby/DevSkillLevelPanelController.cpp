/*
 * Lets a row of skill buttons act as a choice of one or none. Init fills the row from a skill
 * group and connects the clicks; each click goes through Select, which updates both
 * `selectedIndex` and the colours.
 */
#include "devtools/lobby/DevSkillLevelPanelController.h"

#include <string>

#include "base/reflect/Fields.h"
#include "devtools/lobby/DevButtonController.h"
#include "engine/canvas/Text.h"
#include "gamedata/skills/SkillPointGroupData.h"

namespace gorath {

void DevSkillLevelPanelController::Describe(Fields<DevSkillLevelPanelController>& fields) {
    fields.Base<Component>();
    fields.Add("textLevel", &DevSkillLevelPanelController::textLevel);
    fields.Add("skillButtons", &DevSkillLevelPanelController::skillButtons);
}
GORATH_REGISTER(DevSkillLevelPanelController);

void DevSkillLevelPanelController::Init(const SkillPointGroupData& group) {
    skillPointGroupData = &group;
    textLevel->text = "LEVEL " + std::to_string(group.level);
    for (int i = 0; i < std::ssize(skillButtons); ++i) {
        // The group needs at least as many skills as the row has buttons, since `at` throws when
        // one is lacking.
        skillButtons[i]->SetText(group.skillPoints.at(i)->localizedName());
        skillButtons[i]->OnClick.Connect(
            this, [this, i](DevButtonController&) { Select(i == selectedIndex ? -1 : i); });
    }
    Select(-1);
    isInited = true;
}

void DevSkillLevelPanelController::OnDisable() {
    if (!isInited) return;
    for (const auto& button : skillButtons) button->OnClick.DisconnectAll(this);
}

void DevSkillLevelPanelController::Select(int index) {
    selectedIndex = index;
    for (int i = 0; i < std::ssize(skillButtons); ++i) skillButtons[i]->ShowAsChosen(i == index);
}

}  // namespace gorath
