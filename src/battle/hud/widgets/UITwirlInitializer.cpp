/*
 * Prepares the listed swirls once, at start. On a high-end device each gets a cloned mesh that
 * carries its scroll speed in the second texture coordinates; on others the swirl is turned off
 * and its raw image shows a still texture.
 */
#include "battle/hud/widgets/UITwirlInitializer.h"

#include <memory>
#include <utility>

#include "base/reflect/Fields.h"
#include "battle/hud/widgets/MeshUIComponent.h"
#include "engine/canvas/RawImage.h"
#include "engine/render/Mesh.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Random.h"
#include "platform/device/InitDevice.h"

namespace gorath {
namespace {

void Flatten(MeshUIComponent& swirl) {
    swirl.SetEnabled(false);
    const Ref<RawImage> image = swirl.GetComponent<RawImage>();
    // Without an image or a low-end texture the swirl is still off, but the image keeps what it
    // had.
    if (!image || !swirl.lowEndTexture()) return;
    image->SetTexture(swirl.lowEndTexture());
    image->material = nullptr;
}

}  // namespace

void UITwirlInitializer::Describe(Fields<UITwirlInitializer>& fields) {
    fields.Base<Component>();
    fields.Add("meshUIComponents", &UITwirlInitializer::meshUIComponents);
    fields.Add("scrollSpeedMedian", &UITwirlInitializer::scrollSpeedMedian);
    fields.Add("scrollSpeedVariance", &UITwirlInitializer::scrollSpeedVariance);
}
GORATH_REGISTER(UITwirlInitializer);

void UITwirlInitializer::Start() {
    for (const auto& swirl : meshUIComponents) {
        if (InitDevice::isHighEnd()) {
            GiveSpeed(*swirl);
        } else {
            Flatten(*swirl);
        }
    }
    // Enabled again all together, so that each is built with its new mesh.
    if (!InitDevice::isHighEnd()) return;
    for (const auto& swirl : meshUIComponents) swirl->SetEnabled(true);
}

void UITwirlInitializer::GiveSpeed(MeshUIComponent& swirl) const {
    // With a median of 2 and a variance of 0.5 the speed falls between 1.5 and 2.5; a constant
    // swirl gets exactly 2.
    const float variance = swirl.constantScrollSpeed ? 0 : scrollSpeedVariance;
    const float speed = scrollSpeedMedian + Random::Range(-variance, variance);

    // A clone, so that the speed is not written into a mesh that others may use.
    const std::shared_ptr<Mesh> mesh = swirl.GetSourceMesh()->Clone();
    std::vector<Vertex> vertices(mesh->vertices().begin(), mesh->vertices().end());
    // Each vertex gets the same value, so interpolation leaves the speed even across the mesh.
    for (Vertex& vertex : vertices) vertex.uv1 = {speed, 0};
    mesh->SetVertices(std::move(vertices));
    mesh->name = "RuntimeMesh";
    swirl.PrepareForRefresh();
    swirl.SetSourceMesh(mesh);
    swirl.SetEnabled(false);
}

}  // namespace gorath
