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
        // The renderer's own copy is emptied and let go, never the material it shares with its
        // template and the other copies: those would lose their texture with it. The texture is
        // freed with its last holder.
        renderer->material()->SetMainTexture(nullptr);
        renderer->SetMaterial(nullptr);
    }
    renderer->SetEnabled(false);
}

}  // namespace gorath
