#pragma once

#include "battle/presentation/scenery/render/AlphaParameterControl.h"

namespace gorath {

/// The same for any renderers, a skinned mesh's among them, each of which is given a material of
/// its own when it starts. It reports a material that lacks the colour.
///
/// It carries the plain fader's two material flags but reads neither: it always works on its
/// copies.
class AlphaParameterControlSkinned : public AlphaParameterControl {
public:
    static void Describe(Fields<AlphaParameterControlSkinned>& fields);

private:
    /// Its own renderer alone.
    void CollectRenderers() override;
    /// Gives every renderer a copy of its material that no other renderer shares.
    void PrepareMaterials() override;
    std::shared_ptr<Material> MaterialAt(std::size_t index) const override;
    void OnColorMissing(const Renderer& renderer, const std::string& property) override;
};

}  // namespace gorath
