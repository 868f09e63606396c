#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "gamedata/units/UnitHPData.h"

namespace gorath {

class Sprite;
class UIHPDotController;

/// A row with one dot for each point of a unit's health.
class UIUnitHPManager : public Component {
public:
    static void Describe(Fields<UIUnitHPManager>& fields);

    /// Dots that come or go burst, except those of a row that was empty. A row that is not active
    /// is faint.
    void SetHP(int hp, int max, bool isLocal, bool isActive);
    /// Removes every dot without a burst.
    void Clear();
    /// The same as `Clear`.
    void Init() { Clear(); }

    std::vector<Ref<UIHPDotController>> dotsList;

private:
    void Apply(const UnitHPData& report, bool isActive);

    /// The reports not yet shown, oldest first.
    std::deque<UnitHPData> unitHPChangeQueue;
    std::shared_ptr<Sprite> spriteLocal;
    std::shared_ptr<Sprite> spriteRemote;
    /// A longer row is squeezed to this, so that it stays with its unit.
    float maxWidth = 90;
    float dotSpacing = 10;
};

}  // namespace gorath
