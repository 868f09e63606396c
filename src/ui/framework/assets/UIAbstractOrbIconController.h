#pragma once

#include <memory>

namespace gorath {

class Sprite;

/// A source of icons by id.
class UIAbstractOrbIconController {
public:
    /// Null for an id that it does not have.
    virtual std::shared_ptr<Sprite> GetSprite(int orbID) const = 0;

protected:
    ~UIAbstractOrbIconController() = default;
};

}  // namespace gorath
