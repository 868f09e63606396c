#pragma once

#include "engine/scene/Component.h"

namespace gorath {

class Text;

/// Warns while the link is slow or silent.
class UIPingIndicatorController : public Component {
public:
    static void Describe(Fields<UIPingIndicatorController>& fields);

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    Task Watch();
    void CheckPing();

    Ref<GameObject> goBadConnection;
    Ref<Text> textBadConnection;
    /// For a match without another peer.
    double maxAllowedSecondsSinceLastPing = 5.8;
};

}  // namespace gorath
