#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/framework/assets/UIAbstractOrbIconController.h"

namespace gorath {

struct GorathData;

/// The icons of the upgrades: a row for each kind, and in it a column for each hero.
class UiMappingsUpgradeIcons : public Component, public UIAbstractOrbIconController {
public:
    /// A plain list of sprites, as the layout lists keep their layouts (see `LayoutList`).
    using Ui2dSpriteList = std::vector<std::shared_ptr<Sprite>>;

    static void Describe(Fields<UiMappingsUpgradeIcons>& fields);

    /// `orbID` is the number of the kind. A row's last icon serves for all further heroes.
    std::shared_ptr<Sprite> GetSprite(int orbID) const override;

    std::vector<Ui2dSpriteList> sprites;
    /// Whose column is read; null for the first.
    std::shared_ptr<const GorathData> Selectedgorath;
};

}  // namespace gorath
