#pragma once

#include "service/model/AncientUnitSelection.h"
#include "ui/framework/root/UIScreen.h"

namespace gorath {

/// The match loading screen: it builds the player's match settings, picks the kind of match, and
/// hands the result back to the menus.
// TODO: not built yet.
class LobbyScreen : public UIScreen {
public:
    static void Describe(Fields<LobbyScreen>& fields);

    /// Every match starts here, with the ancient unit the player takes along (an empty unit for
    /// none).
    void StartGame(AncientUnitSelection /*selection*/) {}
};

}  // namespace gorath
