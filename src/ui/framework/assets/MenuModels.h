#pragma once

#include "base/Ref.h"

namespace gorath {

class GorathSkinController;
class ModelInfo;

/// What the asset manager asks of the 3D models of the heroes and units that the menus show. The
/// battle's views implement these, so that the framework finds the models on their templates and
/// builds without the views; it still hands its callers the views' own classes.
class HeroModel {
public:
    /// The model as the asset manager's callers know it.
    virtual Ref<GorathSkinController> AsSkin() = 0;

protected:
    ~HeroModel() = default;
};

class UnitModel {
public:
    /// The unit kind that it shows.
    virtual int ShownUnitID() const = 0;
    /// The model as the asset manager's callers know it.
    virtual Ref<ModelInfo> AsModelInfo() = 0;

protected:
    ~UnitModel() = default;
};

}  // namespace gorath
