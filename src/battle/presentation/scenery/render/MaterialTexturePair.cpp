/*
 * Registers the struct's two lists with the reflection layer by name; the lists are separate, and
 * nothing here ties them by index.
 */
#include "battle/presentation/scenery/render/MaterialTexturePair.h"

#include "base/reflect/Fields.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace gorath {

void MaterialTexturePair::Describe(Fields<MaterialTexturePair>& fields) {
    fields.Add("renderers", &MaterialTexturePair::renderers);
    fields.Add("textures", &MaterialTexturePair::textures);
}

}  // namespace gorath
