#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace gorath {

/// Sets the label beside it from the localisation table, once.
class LocalizeUILabel : public Component {
public:
    static void Describe(Fields<LocalizeUILabel>& fields);

    std::string key;

private:
    void Start() override;
};

}  // namespace gorath
