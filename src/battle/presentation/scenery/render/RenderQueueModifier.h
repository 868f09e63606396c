#pragma once

#include <vector>

#include "base/reflect/Enum.h"
#include "engine/scene/Component.h"

namespace gorath {

class Renderer;
class Widget;

/// Keeps the renderers on and below its object just in front of a widget, or just behind it.
class RenderQueueModifier : public Component {
public:
    static void Describe(Fields<RenderQueueModifier>& fields);

    GORATH_NAMED_MEMBER_ENUM(RenderType, FRONT, BACK);

    Ref<Widget> m_target;
    RenderType m_type = RenderType::FRONT;

private:
    void Start() override;
    void FixedUpdate() override;

    std::vector<Ref<Renderer>> _renderers;
    int _lastQueue = 0;
};

}  // namespace gorath
