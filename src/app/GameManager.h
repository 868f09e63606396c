#pragma once

#include "foundation/singletons/Monoton.h"
#include "service/LocalPlayerManager.h"

namespace gorath {

/// The application root.
// TODO: not built yet.
class GameManager : public Monoton<GameManager> {
public:
    static LocalPlayerManager& PlayerProfile() { return instance()->profile; }

private:
    LocalPlayerManager profile;
};

}  // namespace gorath
