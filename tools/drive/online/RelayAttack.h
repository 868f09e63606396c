#pragma once

#include <list>
#include <optional>
#include <thread>

#include "base/json/Json.h"
#include "base/reflect/Enum.h"
#include "battle/match/players/PlayerGameSettings.h"
#include "engine/room/protocol/HostAndPort.h"
#include "engine/scene/World.h"
#include "relay/HostileClients.h"

namespace gorath::drive {

/// What hostile clients do to the relay while `online` plays its matches through it.
GORATH_NAMED_ENUM(
    Attack, None,
    /// 72 addresses that each hold 64 links with clock queries, outside any room.
    HoldLinks,
    /// A room that fits each pair, opened from an address of its own before the pair searches and
    /// then left silent.
    AbandonRoom,
    /// Four links that join every waiting room of the lobby and say nothing but clock queries.
    SilentOpponent,
    /// A room that fits each pair, opened from an address of its own before the pair searches,
    /// whose master announces its player and is ready once joined, but never starts the match.
    StallingMaster,
    /// A client from an address of its own for each pair, which joins the room of the first to
    /// search and announces its player there, but never reports ready.
    StallingGuest);

/// The attack's hostile clients, from addresses of their own, until it is destroyed.
class RelayAttack {
public:
    RelayAttack(Attack attack, const HostAndPort& relay);
    ~RelayAttack();

    /// Readies what the attack does to the match of that number, whose players search in the
    /// zone of that number, before they start.
    void BeforeMatch(int number, std::optional<int> health);

    /// Seconds after the first player of a pair that the second is to start.
    double secondStart() const;

    void Write(Json& report) const;

private:
    void StallMaster(int number, const PlayerGameSettings& host);
    void StallGuest(int number, const PlayerGameSettings& guest);

    Attack attack;
    HostAndPort relay;
    std::optional<World> world;
    std::optional<relay::LinkHoard> hoard;
    std::optional<relay::SilentOpponents> silent;
    std::list<relay::AbandonedRoom> abandoned;
    std::list<relay::StallingMaster> stalling;
    std::list<relay::StallingGuest> stallingGuests;
    /// Each runs a client of `stalling` or `stallingGuests`, so they go first.
    std::list<std::jthread> stallingThreads;
    int roomsOpened = 0;
    std::jthread thread;
};

}  // namespace gorath::drive
