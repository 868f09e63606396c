#pragma once

#include <string>

#include "base/math/Color.h"
#include "engine/scene/Component.h"

namespace gorath {

/// Gives its renderer the colour of one side or the other.
class SetRendererColor : public Component {
public:
    static void Describe(Fields<SetRendererColor>& fields);

    void SetColor(bool isLocal);

private:
    Color localColor = Color::white;
    Color remoteColor = Color::white;
    std::string colorParamName = "_Color";
};

}  // namespace gorath
