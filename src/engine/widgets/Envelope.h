#pragma once

#include "base/math/Vector4.h"
#include "engine/scene/Component.h"

namespace gorath {

/// Fits the widget on its object round other widgets: when it starts, and whenever it is asked to.
class Envelope : public Component {
public:
    static void Describe(Fields<Envelope>& fields);

    void Execute();

    /// Must not contain this object.
    Ref<Transform> content;
    Vector4 padding;  ///< Left, bottom, right, top.

private:
    void Start() override { Execute(); }
};

}  // namespace gorath
