#pragma once

namespace gorath {

struct SpellData;
struct UnitData;

/// The orb shown with a loading-screen tip; one of the two is set.
struct TipOrbData {
    const gorath::UnitData* UnitData = nullptr;
    const gorath::SpellData* SpellData = nullptr;
};

}  // namespace gorath
