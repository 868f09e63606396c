// The main menu's way into the skill tree, and the save of its choices when it closes.
#include <vector>

#include "gamedata/heroes/GorathSelection.h"
#include "screens/mainmenu/FrontScreen.h"
#include "screens/mainmenu/MenuServices.h"
#include "service/model/LocalPlayer.h"
#include "tutorial/TutorialManager.h"

namespace gorath {

using namespace menu;

void FrontScreen::OpenSkillTree() {
    GameManager::TutorialManager().MarkTutorialElementAsSeen(TutorialManager::SKILL_TREE_UNLOCKED);
    // What the service holds, to go back to when it does not take the new choices: left in the
    // profile, refused choices would show as taken while the service holds others.
    const std::vector<int> saved = Profile().Model->SelectedGorath->SkillSelections;
    const Ref<FrontScreen> self = this;
    Popups().CreateSkillTreePopup([self, saved](Action<> close) {
        Sounds().uiButtonBack.Play();
        close();
        Popups().ActivateBlocker(true, true, true);
        const GorathSelection& hero = *Profile().Model->SelectedGorath;
        Profile().SaveSelectedSkills(hero, hero.SkillSelections,
                                     [self, saved](const DownloadResult& result, const auto&) {
                                         Popups().ActivateBlocker(false);
                                         if (result == DownloadResult::Success) {
                                             if (self) self->RefreshViewBasedOnNewSkillsAvailable();
                                             return;
                                         }
                                         Profile().Model->SelectedGorath->SkillSelections = saved;
                                         Profile().SkillSetChanged = false;
                                         Profile().FireOnGorathSelectionChanged();
                                         // A lost connection is told too (see the deck's
                                         // save).
                                         result.Validate({});
                                     });
    });
}

}  // namespace gorath
