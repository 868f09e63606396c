#pragma once

#include "foundation/singletons/Monoton.h"

namespace gorath {

class GameObjectPoolController;

/// Holds the numbers that fly up from a village when it is hit.
class VillageHUDController : public Monoton<VillageHUDController> {
public:
    static void Describe(Fields<VillageHUDController>& fields);

    Ref<GameObjectPoolController> villageDamagePool;
};

/// The scene's one holder of hit numbers made of widgets; the numbers do their own work.
class UIVillageHitMarkerManager : public Monoton<UIVillageHitMarkerManager> {
public:
    static void Describe(Fields<UIVillageHitMarkerManager>& fields);
};

}  // namespace gorath
