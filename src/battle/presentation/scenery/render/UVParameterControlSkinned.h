#pragma once

#include "battle/presentation/scenery/render/UVParameterControl.h"

namespace gorath {

/// The same for any renderers, a skinned mesh's among them. There is no editor here to reset it in,
/// so the template always names its animator.
class UVParameterControlSkinned : public UVParameterControl {
public:
    static void Describe(Fields<UVParameterControlSkinned>& fields);

private:
    /// Leaves the offset alone while its animator is off.
    void Update() override;
};

}  // namespace gorath
