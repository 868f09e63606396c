/*
 * Serves skill icons from a plain list, using the id as the index.
 */
#include "ui/framework/assets/SkillIcons.h"

#include <algorithm>

#include "base/reflect/Fields.h"
#include "engine/render/Sprite.h"

namespace gorath {

void SkillIcons::Describe(Fields<SkillIcons>& fields) {
    fields.Base<Component>();
    fields.Add("sprites", &SkillIcons::sprites);
}
GORATH_REGISTER(SkillIcons);

std::shared_ptr<Sprite> SkillIcons::GetSprite(int orbID) const {
    // Must come first, because the clamp needs a last index of at least 0. With four sprites, -2
    // gives the first and 9 the last.
    if (sprites.empty()) return nullptr;
    return sprites[std::clamp(orbID, 0, static_cast<int>(sprites.size()) - 1)];
}

}  // namespace gorath
