/*
 * Tweens the alpha of the renderer's material to 0 over `duration` and then switches the renderer
 * off.
 */
#include "ui/framework/widgets/FadeDownAlpha.h"

#include "base/reflect/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace gorath {

void FadeDownAlpha::Describe(Fields<FadeDownAlpha>& fields) {
    fields.Base<Component>();
    fields.Add("duration", &FadeDownAlpha::duration);
}
GORATH_REGISTER(FadeDownAlpha);

void FadeDownAlpha::Awake() {
    rend = GetComponent<Renderer>();
}

void FadeDownAlpha::FadeDown() {
    // The completion checks its reference first, as the component may be gone before the fade
    // ends.
    Tween::On(rend->material(), duration).Float("_Alpha", 0).OnComplete([self = Ref(this)] {
        if (self) self->DisableRenderer();
    });
}

void FadeDownAlpha::DisableRenderer() {
    rend->SetEnabled(false);
}

}  // namespace gorath
