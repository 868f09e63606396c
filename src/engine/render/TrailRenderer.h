#pragma once

#include "engine/render/RibbonRenderer.h"
#include "engine/render/Track.h"

namespace gorath {

/// Draws a ribbon from its object back along the way that it came. It starts afresh when enabled.
class TrailRenderer : public RibbonRenderer {
public:
    static void Describe(Fields<TrailRenderer>& fields);

    void Submit(DrawList& list) override;
    void Clear() { track.Clear(); }

    /// How many seconds back it reaches.
    float time = 0.3f;
    bool unscaledTime = false;

private:
    void OnEnable() override;
    void LateUpdate() override;
    double now() const;

    Track track;
};

}  // namespace gorath
