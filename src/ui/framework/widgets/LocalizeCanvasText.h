#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace gorath {

/// Sets the canvas text on its object from the localisation table.
class LocalizeCanvasText : public Component {
public:
    static void Describe(Fields<LocalizeCanvasText>& fields);

    std::string key;

private:
    void Start() override;
};

}  // namespace gorath
