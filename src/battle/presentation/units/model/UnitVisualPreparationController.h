#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace gorath {

class PlayerController;
class UnitController;
class UnitModelController;

/// Fills a unit's model holder with every kind's model from the resources, in place of a hero's
/// pack.
class UnitVisualPreparationController : public Component {
public:
    Task PrepareVisuals(Ref<PlayerController> player, Ref<UnitController> unit);

    Ref<UnitController> unitController;
    int gorathID = 0;

private:
    /// Forgets the unit.
    void OnDestroy() override { unitController = nullptr; }
    Task LoadMesh(Ref<UnitModelController> holder, std::string path, int kindID);
};

}  // namespace gorath
