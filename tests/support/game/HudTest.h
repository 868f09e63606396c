#pragma once

#include <string>
#include <string_view>

#include "base/math/Vector2.h"
#include "engine/host/SteppedHost.h"
#include "gamedata/orbs/OrbType.h"
#include "support/game/BattleTest.h"

namespace gorath {

class UIGameController;
class UIOrbSlotController;

/// A battle that is played through its HUD, with the pointer and the keys.
class HudTest : public BattleTest {
protected:
    HudTest();

    /// Starts the battle and waits until the whole HUD has come in and the hand is dealt.
    void StartWithHud();
    /// Puts that orb into the first slot of its type, ready to be dragged.
    UIOrbSlotController& Deal(OrbType type, int orbID);

    /// Places on the screen: of an object by its name or path, of a card, of a lane.
    static Vector2 At(std::string_view path);
    static Vector2 At(const Component& card);
    static Vector2 OnLane(int laneID);

    static bool Shows(const std::string& text);
    static UIGameController& hud();

    SteppedHost host{world, frameSeconds};
};

}  // namespace gorath
