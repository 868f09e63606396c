/*
 * Shared ground for the tests of the leaderboards' popup: it connects the offline service, opens
 * the popup and keeps it in a member the row helpers read. Open therefore has to come before Row.
 * Participant builds players, Standings puts them in the profile and fires the change event, and
 * Row, Shows and TextOf look at what the list then displays.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/widgets/Label.h"
#include "screens/leaderboard/LeaderBoardContainer.h"
#include "screens/popups/FrontScreenPopupTest.h"
#include "screens/tournament/TournamentContainer.h"
#include "screens/tournament/TournamentPopup.h"

namespace gorath {

/// The leaderboards' popup over the offline service.
class TournamentPopupTest : public FrontScreenPopupTest {
protected:
    TournamentPopupTest() { ConnectOfflineService(); }

    void Open() {
        popups().CreateTournamentPopup(Hold());
        Step(2);
        // The popup is looked up after the two steps, so that it has had time to be created.
        popup = FindComponent<TournamentPopup>();
    }

    /// A participant of the given tier; the player's own when `own`.
    static std::shared_ptr<TournamenPlayer> Participant(int tier, bool own = false) {
        auto player = std::make_shared<TournamenPlayer>();
        player->name = own ? "Me" : "Rival " + std::to_string(tier);
        player->playerType =
            own ? TournamenPlayer::PlayerType::ActivePlayer : TournamenPlayer::PlayerType::Random;
        // The tier indexes the ranks of the game data; at() throws for one outside them.
        player->Rank = GameData::current()->TournamentRanks.at(tier);
        return player;
    }

    /// Puts these standings in the profile and tells the popup, as the main menu does.
    static void Standings(const std::vector<std::shared_ptr<TournamenPlayer>>& players) {
        Tournament& tournament = profile().Model->Tournament;
        tournament.Players = players;
        for (const auto& player : players) {
            // The player's own entry is recognised by its type. When none of the players has it,
            // the previous one stays in place.
            if (player->playerType == TournamenPlayer::PlayerType::ActivePlayer)
                tournament.you = player;
        }
        profile().FireOnTournamentChanged();
    }

    /// The row that shows an item, brought into view.
    Ref<GameObject> Row(int index) {
        const Ref<ScrollView> list = popup->standings()->list();
        // Scrolling is needed only for a row without a container. The row is looked up again after
        // the step, and the result is null if it still has none.
        if (!list->FindRow(index)) list->SetSelection(index, ContainerPivot::Center);
        Step();
        const auto row = list->FindRow(index);
        return row ? row->model : nullptr;
    }

    static bool Shows(const GameObject& row, std::string_view part) {
        const Ref<Transform> found = row.transform()->FindDescendant(part);
        return found && found->gameObject()->activeInHierarchy();
    }
    // The part must exist below the row and carry a label, since neither is checked here; Shows
    // can be asked first.
    static std::string TextOf(const GameObject& row, std::string_view part) {
        return row.transform()->FindDescendant(part)->gameObject()->GetComponent<Label>()->text;
    }

    // Empty until Open has run.
    Ref<TournamentPopup> popup;
};

}  // namespace gorath
