#pragma once

#include "engine/scene/Component.h"

namespace gorath {

/// Sends a scene that was opened without the design data back to the start-up.
class GoToLobbyOnAwake : public Component {
private:
    void Awake() override;
};

/// Quits on the back key.
class QuitOnEscapeOrBack : public Component {
private:
    void Update() override;
};

/// The platform's own "busy" indicator. The desktop has none.
namespace LoadingIndicator {

void Show();
void Hide();

}  // namespace LoadingIndicator

}  // namespace gorath
