#pragma once

#include "engine/scene/Component.h"

namespace gorath {

class Widget;

/// Shows a value from 0 to 1 by how much of a widget is drawn: a filled sprite by its fill, any
/// other from its left edge.
class ProgressBar : public Component {
public:
    static void Describe(Fields<ProgressBar>& fields);

    float value() const { return shownValue; }
    /// Clamps; not-a-number counts as 0.
    void SetValue(float value);

    void OnFieldsChanged() override;

    /// As large as the full bar.
    Ref<Widget> foreground;
    /// Optional; rides on the end of the bar.
    Ref<Transform> thumb;

private:
    void Start() override { SetValue(shownValue); }

    float shownValue = 1;
};

}  // namespace gorath
