#pragma once

#include "engine/scene/Component.h"

namespace gorath {

class DrawList;

/// A component that cameras can see. It is asked only while it is enabled and a frame is really
/// drawn, so whatever serves only the picture belongs in `Submit`.
class Drawable : public Component {
public:
    /// Called once for each camera that sees the object's layer.
    virtual void Submit(DrawList& list) = 0;

protected:
    /// An override must call this.
    void OnEnable() override;

private:
    friend class RenderScene;
    bool isListed = false;
};

}  // namespace gorath
