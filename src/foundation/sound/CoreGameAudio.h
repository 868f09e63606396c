/*
 * Holds the battle's sound definitions as plain members, each of them None until it is filled in,
 * so an unset sound tests false and can be played without effect. Describe makes the members
 * reachable by name. A sound is known by its address, so callers pass a member of the set by
 * reference, and a copied set counts as different sounds.
 */
#pragma once

#include "foundation/sound/IGameAudio.h"

namespace gorath {

/// The sounds of the arena and of the battle's interface.
struct CoreGameAudio : IGameAudio {
    static void Describe(Fields<CoreGameAudio>& fields);

    // Always empty: unlike a hero's set, this one has no record to take a name from.
    std::string name() const override { return {}; }

    // The initialiser matters: a default AudioClipData holds one reference without a clip and
    // would test true. A new member needs None() too, and an entry in Describe.
    AudioClipData battleMusic = AudioClipData::None();
    AudioClipData ambience = AudioClipData::None();
    AudioClipData battleOver = AudioClipData::None();
    AudioClipData islandSwooshIn = AudioClipData::None();
    AudioClipData localCapture = AudioClipData::None();
    AudioClipData remoteCapture = AudioClipData::None();
    AudioClipData towerFire = AudioClipData::None();
    AudioClipData overcharging = AudioClipData::None();
    AudioClipData overchargingAborted = AudioClipData::None();
    AudioClipData overcharge = AudioClipData::None();
    AudioClipData spawnAncient = AudioClipData::None();
    AudioClipData unitDeath = AudioClipData::None();
    AudioClipData orbBarSwooshIn = AudioClipData::None();
    AudioClipData specialOrbsSwooshIn = AudioClipData::None();
    AudioClipData specialOrbFill = AudioClipData::None();
    AudioClipData healthBarSwooshIn = AudioClipData::None();
    AudioClipData startManaFillUp = AudioClipData::None();
    AudioClipData orbSpawn = AudioClipData::None();
    AudioClipData pickupOrb = AudioClipData::None();
    AudioClipData activateOrb = AudioClipData::None();
    AudioClipData orbHoverLane = AudioClipData::None();
    AudioClipData manaPotion = AudioClipData::None();
    AudioClipData manaPotionReady = AudioClipData::None();
    AudioClipData gorathPowerReady = AudioClipData::None();
    AudioClipData manaFull = AudioClipData::None();
    AudioClipData notEnoughMana = AudioClipData::None();
    AudioClipData noTargets = AudioClipData::None();
    AudioClipData chargesSlideIn = AudioClipData::None();
    AudioClipData chargesManaPotionAdd = AudioClipData::None();
    AudioClipData chargesGorathPowerAdd = AudioClipData::None();
    AudioClipData chargesReturn = AudioClipData::None();
};

}  // namespace gorath
