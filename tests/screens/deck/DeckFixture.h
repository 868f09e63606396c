#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/GameManager.h"
#include "engine/host/SteppedHost.h"
#include "engine/input/Key.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ScreenElement.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/text/Strings.h"
#include "gamedata/GameData.h"
#include "gamedata/heroes/GorathSelection.h"
#include "screens/deck/AncientsSelectContainer.h"
#include "screens/deck/DeckCells.h"
#include "screens/deck/DeckListCell.h"
#include "screens/deck/UnitOrSpellSelectPopup.h"
#include "service/DefaultServer.h"
#include "support/game/ProfileTest.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/UIController.h"
#include "ui/framework/list/ScrollView.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {

/// A game service that answers the ancient upgrade with one result, leaving the player as they are.
class RefusingUpgradeServer : public DefaultServer {
public:
    explicit RefusingUpgradeServer(DownloadResult result) : result(result) {}

    DateTime ServerTime() const override { return DateTime::Now(); }
    void PurchaseAncientUpgrade(int, PlayerCallback callback) override {
        ++calls;
        callback(result, nullptr);
    }

    int calls = 0;

private:
    DownloadResult result;
};

/// The deck over the offline profile, opened as the main menu opens it, worked by pointer.
class DeckFixture : public ProfileTest {
protected:
    DeckFixture() {
        Strings::Init();
        Strings::SetLanguage(Strings::DefaultLanguage());
        Screen::SetSize(1136, 640);
        GameManager::TutorialManager().SetGameData(profile().GameData());
    }

    static UIController& ui() { return *UIController::instance(); }
    static OtherPopUpManager& popups() { return *ui().otherPopupManager; }

    /// Opens the popup and lets the profile announce itself, as the main menu does when shown.
    UnitOrSpellSelectPopup& Open() {
        popups().CreateUnitOrSpellSelectPopup([this] { ++celebrations; },
                                              [this](const Action<>& close) {
                                                  ++hides;
                                                  close();
                                              });
        profile().FireOnGorathSelectionChanged();
        profile().FireOnAncientPropertiesChanged();
        Step(3);
        const Ref<UnitOrSpellSelectPopup> popup = FindComponent<UnitOrSpellSelectPopup>();
        if (!popup) throw std::runtime_error("The deck has not opened");
        return *popup;
    }

    /// A hero whose deck runs to several screens: every unit of the design data that is no
    /// ancient.
    static void GiveTheHeroALongDeck() {
        const auto hero = std::make_shared<Gorath>(*model().SelectedGorath->Gorath);
        hero->units.clear();
        for (const auto& unit : design().AllUnits)
            if (!unit->ancient && !unit->devUnit) hero->units.push_back(unit);
        model().SelectedGorath->Gorath = hero;
    }

    static bool IsShown(const std::string& text) {
        return std::ranges::count(VisibleTexts(), text) > 0;
    }

    /// The row views of a list that are laid out, in list order, headers left out.
    static std::vector<Ref<DeckListCell>> Rows(const DeckListContainer& list) {
        std::vector<Ref<DeckListCell>> rows;
        for (const ContainerPtr& row : list.listView()->GetActiveContainers())
            if (const Ref<DeckListCell> view = row->tag.As<DeckListCell>()) rows.push_back(view);
        return rows;
    }

    void TapObject(GameObject& object) {
        Step(2);
        host.Tap(ScreenPointOf(object).value());
        Step(2);
    }

    /// Taps the active object of that name or path.
    void Tap(std::string_view path) {
        Step(2);
        const Ref<GameObject> object = GameObject::Find(path);
        ASSERT_TRUE(object) << path;
        TapObject(*object);
    }

    /// Taps icon `index` of the row that shows list item `dataIndex`.
    void TapIcon(const DeckListContainer& list, int dataIndex, int index) {
        const ContainerPtr row = list.listView()->FindRow(dataIndex);
        ASSERT_TRUE(row) << dataIndex;
        TapObject(*row->tag.As<DeckListCell>()->cells().at(index)->expandButton->gameObject());
    }

    std::shared_ptr<RefusingUpgradeServer> Refuse(const DownloadResult& result) {
        auto server = std::make_shared<RefusingUpgradeServer>(result);
        profile().SetServer(server);
        return server;
    }

    int hides = 0;
    int celebrations = 0;
    SteppedHost host{world, frameSeconds};
};

}  // namespace gorath
