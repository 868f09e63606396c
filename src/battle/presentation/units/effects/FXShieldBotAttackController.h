#pragma once

#include "battle/presentation/units/effects/AbilityVFXController.h"

namespace gorath {

/// The shield bot's swipe. Its unit keeps it for life, and shows it anew as each blow lands.
class FXShieldBotAttackController : public AbilityVFXController {
public:
    static void Describe(Fields<FXShieldBotAttackController>& fields);

private:
    Task Show(UnitList targetList, const UnitAbility* unitAbility) override;

    float duration = 0.75f;
};

}  // namespace gorath
