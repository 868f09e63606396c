#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace gorath {

class Widget;

/// Widens the widget beside it to the widest of a list.
class PopupResizeScript : public Component {
public:
    static void Describe(Fields<PopupResizeScript>& fields);

    std::vector<Ref<Widget>> uiWidgets;

private:
    void Start() override;
    void Update() override;

    Ref<Widget> yourWidget;
    Ref<Widget> widestWidget;
};

}  // namespace gorath
