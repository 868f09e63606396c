#pragma once

#include "engine/scene/Component.h"

namespace gorath {

/// A page that opens over the lobby. The lobby's lists do not all fit one screen, so some of them
/// open as pages; the back key closes one as its own close button does, so that a page opened by
/// mistake never hides the lobby's start button.
class DevDrawer : public Component {
public:
    static void Describe(Fields<DevDrawer>& fields);

    void Open() { gameObject()->SetActive(true); }
    void Close() { gameObject()->SetActive(false); }

private:
    void Update() override;
};

}  // namespace gorath
