#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace gorath {

/// The battle's dialog box.
class UIDialogBoxController : public Component {
public:
    // TODO: not built yet.
    void Init(const std::string& /*title*/, const std::string& /*body*/,
              const std::vector<std::string>& /*buttonTexts*/) {}
    void Close() { OnDialogButtonClick = nullptr; }

    /// Set after Init; it gets the button's index.
    Action<int> OnDialogButtonClick;
};

}  // namespace gorath
