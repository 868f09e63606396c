#pragma once

#include "base/math/Vector3.h"

namespace gorath {

/// The lob of a shot at a village: a quadratic curve from just above `start` to a little above and
/// beyond `end`, pulled up over the midpoint by `lift`.
class SiegeArc {
public:
    SiegeArc(Vector3 start, Vector3 end, float lift)
        : from(start + Vector3(0, 1, 0)),
          control(start + (end - start) * 0.5f + Vector3(0, lift, 0)),
          to(end + Vector3(0, 2, 0) + (end - start).normalized() * 2) {}

    /// `t` runs from 0 to 1.
    Vector3 At(float t) const {
        const float rest = 1 - t;
        return from * (rest * rest) + control * (2 * rest * t) + to * (t * t);
    }

private:
    Vector3 from;
    Vector3 control;
    Vector3 to;
};

}  // namespace gorath
