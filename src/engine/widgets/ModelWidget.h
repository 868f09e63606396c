#pragma once

#include "engine/widgets/Widget.h"

namespace gorath {

/// Draws the meshes, skins and particles below it as if they were one flat widget: at its depth,
/// clipped by its panels, and tinted and faded with it. Their materials are left alone.
class ModelWidget : public Widget {
protected:
    void Draw(Batcher& batcher, const Placement& placement) override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    /// For when no panel will come to draw it.
    void Hide();
};

}  // namespace gorath
