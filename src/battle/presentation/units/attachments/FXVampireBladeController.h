#pragma once

#include <vector>

#include "battle/presentation/units/attachments/GenericUnitVisual.h"

namespace gorath {

class Animator;
class Renderer;

/// The flash along the vampire's blade.
class FXVampireBladeController : public GenericUnitVisual {
public:
    static void Describe(Fields<FXVampireBladeController>& fields);

    void Activate(UnitController& /*unit*/) override {}
    void Play() override { StartTask(Flash()); }

private:
    /// The flash starts switched off.
    void Start() override { Toggle(false); }
    Task Flash();
    void Toggle(bool on);

    Ref<Animator> anim;
    float delay = 0;
    float duration = 1.167f;
    std::vector<Ref<Renderer>> renderers;
};

}  // namespace gorath
