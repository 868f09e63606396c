#pragma once

#include "base/math/Vector3.h"
#include "engine/scene/Component.h"

namespace gorath {

/// Spins its object.
class Rotate : public Component {
public:
    static void Describe(Fields<Rotate>& fields);

    /// Degrees a second about each of its own axes.
    Vector3 axis;

private:
    void Update() override;
};

}  // namespace gorath
