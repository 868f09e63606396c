#pragma once

#include "engine/scene/Component.h"

namespace gorath {

/// A page that opens over the lobby. The back key closes it.
class DevDrawer : public Component {
public:
    static void Describe(Fields<DevDrawer>& fields);

    void Open() { gameObject()->SetActive(true); }
    void Close() { gameObject()->SetActive(false); }

private:
    void Update() override;
};

}  // namespace gorath
