#pragma once

#include "foundation/sound/IGameAudio.h"
#include "gamedata/units/UnitReference.h"

namespace gorath {

struct UnitData;

/// The sounds of one kind of unit.
struct UnitAudio : IGameAudio {
    static void Describe(Fields<UnitAudio>& fields);

    std::string name() const override;
    void SetUnit(const UnitData& unitData);
    /// Gives `abilities` one entry for each ability of the unit, keeping those it has.
    void SyncAbilities(const UnitData& unitData);

    UnitReference unit;
    AudioClipData enterBattleField = AudioClipData::None();
    AudioClipData spawn = AudioClipData::None();
    AudioClipData attack = AudioClipData::None();
    AudioClipData attackRanged = AudioClipData::None();
    AudioClipData impact = AudioClipData::None();
    AudioClipData enterVillage = AudioClipData::None();
    AudioClipData sustainWhileAlive = AudioClipData::None();
    AudioClipData sustainIntro = AudioClipData::None();
    AudioClipData sustainOutro = AudioClipData::None();
    std::vector<AudioClipData> abilities;
};

}  // namespace gorath
