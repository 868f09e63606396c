#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "gamedata/orbs/OrbType.h"
#include "ui/framework/assets/UIAbstractOrbIconController.h"

namespace gorath {

class Sprite;

struct UIOrbIconInfo {
    static void Describe(Fields<UIOrbIconInfo>& fields);

    int orbID = 0;
    std::shared_ptr<Sprite> icon;
};

struct UIGorathSkinIconInfo {
    static void Describe(Fields<UIGorathSkinIconInfo>& fields);

    int skinID = 0;
    std::shared_ptr<Sprite> skinIcon;
    std::shared_ptr<Sprite> islandIcon;
};

/// The icons of some units or spells. A hero's also has those of its skins and its power.
class UIOrbIconController : public Component, public UIAbstractOrbIconController {
public:
    static void Describe(Fields<UIOrbIconController>& fields);

    std::shared_ptr<Sprite> GetSprite(int orbID) const override;
    /// Null for an unknown skin.
    std::shared_ptr<Sprite> GetGorathSkinSprite(int skinID) const;
    std::shared_ptr<Sprite> GetIslandSkinSprite(int skinID) const;

    OrbType orbType = OrbType::None;
    std::vector<UIGorathSkinIconInfo> skinIcons;
    std::shared_ptr<Sprite> gorathPower;
    std::vector<UIOrbIconInfo> icons;
};

}  // namespace gorath
