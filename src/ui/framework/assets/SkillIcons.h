#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/framework/assets/UIAbstractOrbIconController.h"

namespace gorath {

/// The icons of the skills that concern no unit or spell.
class SkillIcons : public Component, public UIAbstractOrbIconController {
public:
    static void Describe(Fields<SkillIcons>& fields);

    /// An id outside the list gives the nearest icon.
    std::shared_ptr<Sprite> GetSprite(int orbID) const override;

    std::vector<std::shared_ptr<Sprite>> sprites;
};

}  // namespace gorath
