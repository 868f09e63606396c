#pragma once

#include "engine/scene/Component.h"

namespace gorath {

/// Gives the canvas beside it, if there is one, another sorting order shortly after it starts.
class SetCanvasSortOrder : public Component {
public:
    static void Describe(Fields<SetCanvasSortOrder>& fields);

    void SetSortOrder();

    float delayBeforeApplying = 0.1f;
    int sortingOrder = -1;

private:
    void Start() override;
};

}  // namespace gorath
