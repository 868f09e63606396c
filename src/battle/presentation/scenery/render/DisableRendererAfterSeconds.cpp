#include "battle/presentation/scenery/render/DisableRendererAfterSeconds.h"

#include "base/reflect/Fields.h"
#include "battle/match/session/InGameEvents.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace gorath {

GORATH_REGISTER(DisableRendererAfterSeconds);

void DisableRendererAfterSeconds::Describe(Fields<DisableRendererAfterSeconds>& fields) {
    fields.Base<Component>();
    fields.Add("lifeTime", &DisableRendererAfterSeconds::lifeTime);
    fields.Add("releaseMaterial", &DisableRendererAfterSeconds::releaseMaterial);
}

void DisableRendererAfterSeconds::OnEnable() {
    InGameEvents::OnGameStarted().Connect(this, [this] {
        renderer = GetComponentInChildren<Renderer>();
        CallLater("Hide", lifeTime, [this] { Hide(); });
    });
}

void DisableRendererAfterSeconds::OnDisable() {
    InGameEvents::OnGameStarted().DisconnectAll(this);
}

void DisableRendererAfterSeconds::Hide() {
    if (releaseMaterial) {
        // The texture is freed with its last holder, which the material is once it is let go.
        renderer->sharedMaterial()->SetMainTexture(nullptr);
        renderer->SetSharedMaterial(nullptr);
    }
    renderer->SetEnabled(false);
}

}  // namespace gorath
