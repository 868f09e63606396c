#pragma once

namespace gorath {

template <class T>
class Fields;
class LaneController;
class PlayerController;
struct SpellData;
class UnitController;

/// One thing that a spell does to a unit or a lane; a record of the design data.
///
/// Each operation has two halves. The plain one runs on every peer and changes the battle directly.
/// The Client one runs first, on the caster's owner side only, and acts through remote calls.
class SpellEffect {
public:
    virtual ~SpellEffect() = default;

    static void Describe(Fields<SpellEffect>&) {}

    virtual void AffectUnit(const SpellData&, PlayerController&, UnitController&) const {}
    virtual void AffectUnitClient(const SpellData&, PlayerController&, UnitController&) const {}
    virtual void AffectLane(const SpellData&, PlayerController&, LaneController&) const {}
    virtual void AffectLaneClient(const SpellData&, PlayerController&, LaneController&) const {}
};

}  // namespace gorath
