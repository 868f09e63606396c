#pragma once

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

#include "engine/widgets/DragScroll.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteWidget.h"
#include "gamedata/GameData.h"
#include "gamedata/heroes/GorathData.h"
#include "gamedata/heroes/GorathSelection.h"
#include "gamedata/skills/SkillPointGroupData.h"
#include "screens/skills/SkillTreeCell.h"
#include "screens/skills/SkillTreePopup.h"
#include "screens/tutorial/UITutorialHighlight.h"
#include "tests/screens/mainmenu/FrontScreenFixture.h"
#include "ui/framework/list/ScrollView.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {

/// The skill tree, opened from the main menu's skills button over the offline profile.
class SkillTreeFixture : public FrontScreenFixture {
protected:
    SkillTreeFixture() {
        model().TutorialCompleted = true;
        // The first-choice tutorial has its own tests; the others start past it.
        SeeTip(SkillTreePopup::FIRST_SELECTION_TIP);
        SeeTip("SkillTreeUnlocked");
    }

    /// Opens that many rows, here and on the service, as a skill reward does.
    static void Unlock(int rows) {
        record().SkillsUnlocked = rows;
        model().SkillUnlockedSoFar = rows;
        profile().FireOnSkillAmountChanged();
    }
    /// Gives the selected hero these choices, here and on the service.
    static void Choose(const std::vector<int>& choices) {
        model().SelectedGorath->SkillSelections = choices;
        auto& saved = record().Goraths.at(HeroId()).SkillTree;
        saved.clear();
        for (std::size_t i = 0; i < choices.size(); ++i)
            saved[static_cast<int>(i)] = static_cast<dto::Common::SkillType>(choices[i] + 1);
        profile().FireOnGorathSelectionChanged();
    }

    static void SeeTip(const std::string& tip) {
        model().TipsSeen.insert(tip);
        record().TipsSeen.push_back(tip);
    }

    static int Rows() { return static_cast<int>(design().Skills.size()); }
    static int HeroId() { return model().SelectedGorath->Gorath->gorathData->ID; }
    static const std::vector<int>& Choices() { return model().SelectedGorath->SkillSelections; }

    /// Opens the menu, unless it is open, and the tree from it.
    SkillTreePopup& OpenTree() {
        if (!FindComponent<FrontScreen>()) Open();
        Tap("Skills");
        Ref<SkillTreePopup> popup;
        EXPECT_TRUE(StepUntil(
            [&] {
                popup = FindComponent<SkillTreePopup>();
                return popup && !ui().otherPopupManager->isBlocking();
            },
            5));
        if (!popup) throw std::runtime_error("The skill tree has not opened");
        // Until the blocker of the first-choice notice has faded.
        StepSeconds(0.8);
        return *popup;
    }

    /// Closes it with its close button, and waits until the menu has sent the choices.
    void CloseTree() {
        Tap("SkillTreePopup/Body/Frame/Close");
        Await([] { return !ui().otherPopupManager->isBlocking(); });
        // The blocker takes taps until it has faded.
        StepSeconds(0.5);
    }

    /// The cell that shows the row, brought into view first.
    static SkillTreeCell& Cell(SkillTreePopup& popup, int row) {
        ContainerPtr container = popup.listView()->FindRow(row);
        if (!container) {
            popup.listView()->SetSelection(row, ContainerPivot::Top);
            container = popup.listView()->FindRow(row);
        }
        if (!container) throw std::runtime_error("The row is not shown");
        return *container->tag.As<SkillTreeCell>();
    }

    void TapSkill(SkillTreePopup& popup, int row, int slot) {
        // A row lifted out of the shade is tapped where it stands.
        const Ref<UITutorialHighlight> highlight = FindComponent<UITutorialHighlight>();
        if (!highlight || !highlight->gameObject()->activeInHierarchy())
            popup.listView()->SetSelection(row, ContainerPivot::Top);
        const Ref<GameObject> button = Cell(popup, row).slots().at(slot).btnSkill;
        Step(2);
        host.Tap(ScreenPointOf(*button).value());
        Step(2);
    }

    static bool Glows(SkillTreePopup& popup, int row, int slot) {
        return Cell(popup, row).slots().at(slot).btnSprite_glow->activeSelf();
    }
    /// Sprite paths are kept in lower case.
    static bool Framed(SkillTreePopup& popup, int row, int slot) {
        std::string selected = SkillTreeCell::FRAME_SELECTED;
        std::ranges::transform(selected, selected.begin(), ::tolower);
        return Cell(popup, row).slots().at(slot).btnSprite_frame->spriteName() == selected;
    }
};

}  // namespace gorath
