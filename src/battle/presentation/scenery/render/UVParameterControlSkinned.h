#pragma once

#include "battle/presentation/scenery/render/UVParameterControl.h"

namespace gorath {

/// The same for a skinned mesh, which needs nothing more.
class UVParameterControlSkinned : public UVParameterControl {
public:
    static void Describe(Fields<UVParameterControlSkinned>& fields);

private:
    /// Leaves the offset alone while its animator is off.
    void Update() override;
};

}  // namespace gorath
