/*
 * Copies `animValue` into a shader property each frame, on a material made for this graphic alone.
 * The property name is resolved once in Start, so changing it later has no effect.
 */
#include "battle/presentation/scenery/render/FloatPropertyMapper.h"

#include "base/reflect/Fields.h"
#include "engine/canvas/Graphic.h"
#include "engine/render/Material.h"

namespace gorath {

GORATH_REGISTER(FloatPropertyMapper);

void FloatPropertyMapper::Describe(Fields<FloatPropertyMapper>& fields) {
    fields.Base<Component>();
    fields.Add("propertyName", &FloatPropertyMapper::propertyName);
    fields.Add("mat", &FloatPropertyMapper::mat);
    fields.Add("animValue", &FloatPropertyMapper::animValue);
}

void FloatPropertyMapper::Start() {
    propertyInt = ShaderProperty(propertyName);
    const Ref<Graphic> graphic = GetComponent<Graphic>();
    // Without a graphic `runtTimeMat` stays null, and Update does nothing.
    if (!graphic) return;
    // A graphic with no material of its own gets a copy of the interface material instead.
    runtTimeMat = (graphic->material ? graphic->material : Material::Interface())->Clone();
    graphic->material = runtTimeMat;
}

void FloatPropertyMapper::Update() {
    if (runtTimeMat) runtTimeMat->SetFloat(propertyInt, animValue);
}

}  // namespace gorath
