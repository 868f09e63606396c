#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace gorath {

/// Sets the canvas text on its object from the localisation table.
class LocalizeUGUIText : public Component {
public:
    static void Describe(Fields<LocalizeUGUIText>& fields);

    std::string key;

private:
    void Start() override;
};

}  // namespace gorath
