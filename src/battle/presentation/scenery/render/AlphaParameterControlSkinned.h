#pragma once

#include "battle/presentation/scenery/render/AlphaParameterControl.h"

namespace gorath {

/// The same for a skinned mesh, which also reports a material that lacks the colour.
class AlphaParameterControlSkinned : public AlphaParameterControl {
public:
    static void Describe(Fields<AlphaParameterControlSkinned>& fields);

private:
    void OnColorMissing(const Renderer& renderer, const std::string& property) override;
};

}  // namespace gorath
