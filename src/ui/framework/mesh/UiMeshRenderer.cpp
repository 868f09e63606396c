#include "ui/framework/mesh/UiMeshRenderer.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "base/reflect/Fields.h"
#include "base/text/Str.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ScreenPlane.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/WidgetRoot.h"

namespace gorath {

namespace {

/// Stands for "no bound" on either side of the clip rectangle.
constexpr float unbounded = float(std::int64_t{1} << 31);

/// The panel above `panel`'s object, or null.
Panel* PanelAbove(const Panel& panel) {
    const GameObject* parent = panel.gameObject()->parentObject();
    return parent ? parent->GetComponentInParent<Panel>().get() : nullptr;
}

bool Clips(const Panel& panel) {
    return panel.clips && panel.enabled();
}

/// How many panels clip, from this one up.
int ClipCount(const Panel& panel) {
    int count = 0;
    for (const Panel* each = &panel; each; each = PanelAbove(*each)) count += Clips(*each);
    return count;
}

/// The base shader's name, with " 1" for its clipped variant when `clipped`.
std::string VariantName(std::string name, bool clipped) {
    if (name.size() > 2 && name[name.size() - 2] == ' ') name.resize(name.size() - 2);
    return clipped ? name + " 1" : name;
}

}  // namespace

void UiMeshRenderer::Describe(Fields<UiMeshRenderer>& fields) {
    fields.Base<Widget>();
    fields.Add("_screenWidth", &UiMeshRenderer::_screenWidth);
    fields.Add("_screenHeight", &UiMeshRenderer::_screenHeight);
}
GORATH_REGISTER(UiMeshRenderer);

void UiMeshRenderer::Awake() {
    Widget::Awake();
    _panelRectProperty = Shader::PropertyToID("_PanelRect");
    _panelSharpnessProperty = Shader::PropertyToID("_PanelSharpness");
    onRender.Connect(this, &UiMeshRenderer::OnDrawn);

    // The widget's own material, which it never draws with: it has no triangles of its own. Our
    // panels gather their widgets at each frame, so a widget given another material needs no
    // stand-in geometry and no new panel. It lives in the base widget's `material`, which the panel
    // reads; a field of this class beside it would only be a second copy that could go stale.
    material = std::make_shared<Material>(Shader::Require("Unlit/Transparent Colored"));
    material->name = gameObject()->name();
    roooot = GetComponentInParent<WidgetRoot>();
    if (roooot) {
        const float adjustment = roooot->pixelSizeAdjustment();
        if (_screenWidth == 0) _screenWidth = adjustment * float(Screen::width());
        if (_screenHeight == 0) _screenHeight = adjustment * float(Screen::height());
    }
    MarkChanged();

    RefreshRenderersFromParent(true);
}

void UiMeshRenderer::OnDestroy() {
    aboutTobeDestroyed = true;
    ResetMaterials();
    if (parentUiMeshRenderer) parentUiMeshRenderer->RefreshRenderers(false);
    Widget::OnDestroy();
}

void UiMeshRenderer::OnParentChanged() {
    Widget::OnParentChanged();
    if (parentUiMeshRenderer) parentUiMeshRenderer->RefreshRenderers(false);
    parentUiMeshRenderer = nullptr;
    // Moved below another interface root, the clip rectangle must be measured against that one:
    // the root found when the widget was made would put the content's clip in the wrong place.
    roooot = GetComponentInParent<WidgetRoot>();
    RefreshRenderersFromParent(false);
}

void UiMeshRenderer::RefreshRenderersFromParent(bool includeChildren) {
    parentUiMeshRenderer = nullptr;
    for (const GameObject* node = gameObject()->parentObject();
         node && !node->GetComponent<Panel>() && !parentUiMeshRenderer;
         node = node->parentObject()) {
        parentUiMeshRenderer = node->GetComponent<UiMeshRenderer>();
    }
    if (parentUiMeshRenderer) {
        parentUiMeshRenderer->RefreshRenderers(includeChildren);
    } else {
        RefreshRenderers(includeChildren);
    }
}

void UiMeshRenderer::Collect(GameObject& node, std::vector<Ref<Renderer>>& found) {
    if (node.GetComponent<Panel>()) return;
    if (&node != gameObject().get()) {
        if (const Ref<UiMeshRenderer> nested = node.GetComponent<UiMeshRenderer>();
            nested && !nested->aboutTobeDestroyed) {
            nestedUiMeshrenderers.push_back(nested);
            return;
        }
    }
    if (const Ref<Renderer> renderer = node.GetComponent<Renderer>()) found.push_back(renderer);
    for (GameObject* child : node.children()) Collect(*child, found);
}

void UiMeshRenderer::RefreshRenderers(bool includeChildren) {
    ResetMaterials();
    sharedMaterialsAndInstances.clear();
    particleSystems.clear();
    nestedUiMeshrenderers.clear();

    std::vector<Ref<Renderer>> found;
    Collect(*gameObject(), found);
    if (includeChildren) {
        for (const Ref<UiMeshRenderer>& nested : nestedUiMeshrenderers) {
            if (nested) nested->RefreshRenderers(true);
        }
    }
    // Switched-off renderers too: our skins and effects switch their own on and off, and one that
    // comes on later must still draw in the widget's place.
    for (const Ref<Renderer>& renderer : found) {
        originalSettings.push_back(
            {.renderer = renderer, .layer = renderer->gameObject()->layer()});
    }

    for (MeshMaterialRenderers& record : originalSettings) {
        Renderer& renderer = *record.renderer;
        record.tint = renderer.tint;
        // Our meshes keep their paint in the vertex colours, so the tint is not written into them
        // (see `UpdateState`) and nothing here needs a copy of its own.
        if (const auto* mesh = dynamic_cast<const MeshRenderer*>(&renderer)) {
            record.SharedMesh = mesh->mesh;
        }
        if (const auto particles = Ref<ParticleSystem>(dynamic_cast<ParticleSystem*>(&renderer)))
            particleSystems.push_back(particles);

        // A renderer that was given no material draws with its kind's shared default. That is
        // copied like any other, so that it still draws in the widget's place and clipping.
        record.sharedmaterials = renderer.sharedMaterials();
        Renderer::Materials copies = record.sharedmaterials;
        for (std::shared_ptr<Material>& slot : copies) {
            if (!slot) continue;
            std::shared_ptr<Material>& copy = sharedMaterialsAndInstances[slot];
            // Our copies carry no marker or suffix: a copy keeps its source's name.
            if (!copy) {
                copy = slot->Clone();
                copy->path.clear();
            }
            slot = copy;
        }
        // Set as shared, so that a renderer asked for a material of its own still gets one: a
        // copy of the widget's, which the widget then looks after as well (see `ForEachCopy`).
        renderer.SetSharedMaterials(copies);
    }
    UpdateState();
}

void UiMeshRenderer::ResetMaterials() {
    for (const MeshMaterialRenderers& record : originalSettings) {
        Renderer* renderer = record.renderer.get();
        if (!renderer) continue;
        if (record.hiddenByWidget) renderer->SetEnabled(true);
        renderer->SetSharedMaterials(record.sharedmaterials);
        renderer->gameObject()->SetLayer(record.layer);
        renderer->tint = record.tint;
        if (auto* mesh = dynamic_cast<MeshRenderer*>(renderer)) mesh->mesh = record.SharedMesh;
    }
    originalSettings.clear();
    finalColor = Color::white;
}

void UiMeshRenderer::OnDrawn(const DrawCall& call) {
    ForEachCopy([&](Material& copy) {
        const bool additive =
            Str::ToLower(copy.shader()->name).find("additive") != std::string::npos;
        copy.SetRenderQueue(call.renderQueue + (additive ? 1 : 0));
    });
    UpdateState();
}

void UiMeshRenderer::UpdateState() {
    const Color tint = color.WithAlpha(finalAlpha());
    std::erase_if(originalSettings, [](const auto& record) { return !record.renderer; });
    std::erase_if(nestedUiMeshrenderers, [](const auto& nested) { return !nested; });
    std::erase_if(particleSystems, [](const auto& particles) { return !particles; });

    const Ref<Panel> above = panel();
    // The colour goes through each renderer's tint, which multiplies all that it draws and fades
    // even an opaque material. Written into the vertex colours it would wipe out the paint that our
    // models keep there, and would not fade them.
    if (tint != finalColor) {
        const bool shown = above && isVisible();
        ShowRenderers(shown);
        for (const MeshMaterialRenderers& record : originalSettings) {
            if (shown && dynamic_cast<SkinnedMeshRenderer*>(record.renderer.get()))
                record.renderer->tint = tint;
        }
    }
    if (isVisible() && tint != finalColor) {
        // Particles are tinted through their renderer as well. Written over their start colours,
        // the tint would wipe out each effect's own colour (a red flame would come out white at
        // the first fade), and nothing could give it back when the widget lets go of the effect.
        for (const Ref<ParticleSystem>& particles : particleSystems) particles->tint = tint;
        for (const MeshMaterialRenderers& record : originalSettings) {
            Renderer* renderer = record.renderer.get();
            if (dynamic_cast<MeshRenderer*>(renderer) &&
                !dynamic_cast<SkinnedMeshRenderer*>(renderer))
                renderer->tint = tint;
        }
    }

    if (above) {
        const bool clipped = ClipCount(*above) > 0;
        ForEachCopy([&](Material& copy) {
            const std::string& current = copy.shader()->name;
            const std::string wanted = VariantName(current, clipped);
            if (wanted == current) return;
            if (std::shared_ptr<Shader> variant = Shader::Find(wanted)) copy.SetShader(variant);
        });
        const int layer = EffectiveLayer(*above->gameObject());
        for (const MeshMaterialRenderers& record : originalSettings) {
            record.renderer->gameObject()->SetLayer(layer);
        }
        if (roooot && clipped) {
            const Transform& root = *roooot->transform();
            const Vector3 rootScale = root.localScale();
            const float W = _screenWidth;
            const float H = _screenHeight;
            float x0 = -unbounded, y0 = -unbounded, x1 = unbounded, y1 = unbounded;
            for (const Panel* each = above.get(); each; each = PanelAbove(*each)) {
                if (!Clips(*each)) continue;
                const Transform& node = *each->transform();
                const Vector3 p = root.InverseTransformPoint(node.position());
                const float mx = std::min(1.0f, node.localScale().x);
                const float my = std::min(1.0f, node.localScale().y);
                const float sx = node.lossyScale().x / rootScale.x;
                const float sy = node.lossyScale().y / rootScale.y;
                const Vector2 offset = each->clipOffset();
                const Vector2 center = each->clipCenter;
                const Vector2 size = each->clipSize;
                const float xmin =
                    (p.x / mx + W / 2 + sx * (offset.x + center.x) - sx * size.x / 2 - 0.5f) / W;
                const float xmax = xmin + (sx * size.x - 0.5f) / W;
                const float ymin =
                    (p.y / my + H / 2 + sy * (offset.y + center.y) - sy * size.y / 2 + 0.5f) / H;
                const float ymax = ymin + (sy * size.y + 0.5f) / H;
                x0 = std::max(x0, xmin);
                x1 = std::min(x1, xmax);
                y0 = std::max(y0, ymin);
                y1 = std::min(y1, ymax);
            }
            const Vector2 softness = above->clipSoftness;
            const Vector2 size = above->clipSize;
            const Vector4 rect{x0, y0, std::max(0.0001f, x1 - x0), std::max(0.0001f, y1 - y0)};
            const Vector4 sharpness{softness.x > 0 ? size.x / softness.x : unbounded,
                                    softness.y > 0 ? size.y / softness.y : unbounded, 0, 0};
            ForEachCopy([&](Material& copy) {
                copy.SetVector(_panelRectProperty, rect);
                copy.SetVector(_panelSharpnessProperty, sharpness);
            });
        }
    }
    finalColor = tint;
}

void UiMeshRenderer::ColorizeMesh(Mesh* mesh, Color finalColor) {
    if (!mesh || mesh->vertices().empty()) return;
    const Color32 tint = Color32::From(finalColor);
    if (mesh->vertices().front().color == tint) return;
    std::vector<Vertex> vertices(mesh->vertices().begin(), mesh->vertices().end());
    for (Vertex& vertex : vertices) vertex.color = tint;
    mesh->SetVertices(std::move(vertices));
}

void UiMeshRenderer::ShowRenderers(bool shown, bool all) {
    for (MeshMaterialRenderers& record : originalSettings) {
        Renderer* renderer = record.renderer.get();
        if (!renderer || (!all && record.sharedmaterials.empty())) continue;
        if (shown && record.hiddenByWidget) {
            renderer->SetEnabled(true);
            record.hiddenByWidget = false;
        } else if (!shown && renderer->enabled()) {
            renderer->SetEnabled(false);
            record.hiddenByWidget = true;
        }
    }
}

bool UiMeshRenderer::HasUnclaimedContent() {
    std::vector<Ref<Renderer>> found;
    const std::vector<Ref<UiMeshRenderer>> nested = nestedUiMeshrenderers;
    Collect(*gameObject(), found);
    nestedUiMeshrenderers = nested;
    for (const Ref<Renderer>& renderer : found) {
        const auto recorded = std::ranges::find(originalSettings, renderer,
                                                [](const auto& record) { return record.renderer; });
        if (recorded == originalSettings.end()) return true;
        for (const std::shared_ptr<Material>& material : renderer->sharedMaterials()) {
            if (IsSource(*material)) return true;
        }
    }
    return false;
}

void UiMeshRenderer::LateUpdate() {
    Widget::LateUpdate();
    // Our skins, reward items and model swaps change what hangs below from code that knows
    // nothing of the widget; content it has not taken over would draw outside the menu's order
    // (an opaque model behind the whole screen), so it takes over such content itself.
    if (HasUnclaimedContent()) RefreshRenderers(false);
    const Ref<Panel> above = panel();
    ShowRenderers(above && above->enabled() && isVisible(), true);
}

// Our widgets have no invalidation step of their own: switching the component on or off is where
// the content follows the widget's visibility without the per-frame step.
void UiMeshRenderer::OnEnable() {
    Widget::OnEnable();
    ShowRenderers(panel() && isVisible());
}

void UiMeshRenderer::OnDisable() {
    Widget::OnDisable();
    ShowRenderers(isVisible());
}

bool UiMeshRenderer::IsSource(const Material& material) const {
    const auto isThis = [&](const std::shared_ptr<Material>& source) {
        return source.get() == &material;
    };
    if (!material.path.empty()) return true;
    if (std::ranges::any_of(sharedMaterialsAndInstances,
                            [&](const auto& entry) { return isThis(entry.first); }))
        return true;
    return std::ranges::any_of(originalSettings, [&](const MeshMaterialRenderers& record) {
        return std::ranges::any_of(record.sharedmaterials, isThis);
    });
}

void UiMeshRenderer::ForEachCopy(const Action<Material&>& change) {
    std::set<Material*> done;
    for (const auto& [shared, copy] : sharedMaterialsAndInstances) {
        if (done.insert(copy.get()).second) change(*copy);
    }
    for (const MeshMaterialRenderers& record : originalSettings) {
        if (!record.renderer) continue;
        for (const std::shared_ptr<Material>& material : record.renderer->sharedMaterials()) {
            if (done.contains(material.get()) || IsSource(*material)) continue;
            done.insert(material.get());
            change(*material);
        }
    }
}

void UiMeshRenderer::ChangeCopies(std::optional<ShaderProperty> property,
                                  const Action<Material&>& change) {
    ForEachCopy([&](Material& copy) {
        if (!property || copy.HasProperty(*property)) change(copy);
    });
}

void UiMeshRenderer::ForNested(const Action<UiMeshRenderer&>& call) {
    for (const Ref<UiMeshRenderer>& nested : nestedUiMeshrenderers) {
        if (nested) call(*nested);
    }
}

void UiMeshRenderer::SetColor(ShaderProperty property, Color value, bool includeNested) {
    ChangeCopies(property, [=](Material& copy) { copy.SetColor(property, value); });
    if (includeNested) ForNested([=](UiMeshRenderer& n) { n.SetColor(property, value, true); });
}

void UiMeshRenderer::SetAlpha(ShaderProperty property, float value, bool includeNested) {
    ChangeCopies(property, [=](Material& copy) {
        copy.SetColor(property, copy.GetColor(property).WithAlpha(value));
    });
    if (includeNested) ForNested([=](UiMeshRenderer& n) { n.SetAlpha(property, value, true); });
}

void UiMeshRenderer::SetFloat(ShaderProperty property, float value, bool includeNested) {
    ChangeCopies(property, [=](Material& copy) { copy.SetFloat(property, value); });
    if (includeNested) ForNested([=](UiMeshRenderer& n) { n.SetFloat(property, value, true); });
}

void UiMeshRenderer::SetInt(ShaderProperty property, int value, bool includeNested) {
    ChangeCopies(property, [=](Material& copy) { copy.SetInt(property, value); });
    if (includeNested) ForNested([=](UiMeshRenderer& n) { n.SetInt(property, value, true); });
}

void UiMeshRenderer::SetVector(ShaderProperty property, Vector4 value, bool includeNested) {
    ChangeCopies(property, [=](Material& copy) { copy.SetVector(property, value); });
    if (includeNested) ForNested([=](UiMeshRenderer& n) { n.SetVector(property, value, true); });
}

void UiMeshRenderer::SetMatrix(ShaderProperty property, const Matrix4& value, bool includeNested) {
    ChangeCopies(property, [&](Material& copy) { copy.SetMatrix(property, value); });
    if (includeNested) ForNested([&](UiMeshRenderer& n) { n.SetMatrix(property, value, true); });
}

void UiMeshRenderer::SetTexture(ShaderProperty property, const std::shared_ptr<Texture>& value,
                                bool includeNested) {
    ChangeCopies(property, [&](Material& copy) { copy.SetTexture(property, value); });
    if (includeNested) ForNested([&](UiMeshRenderer& n) { n.SetTexture(property, value, true); });
}

void UiMeshRenderer::SetTextureOffset(ShaderProperty property, Vector2 value, bool includeNested) {
    ChangeCopies(property, [=](Material& copy) { copy.SetTextureOffset(property, value); });
    if (includeNested)
        ForNested([=](UiMeshRenderer& n) { n.SetTextureOffset(property, value, true); });
}

void UiMeshRenderer::SetTextureScale(ShaderProperty property, Vector2 value, bool includeNested) {
    ChangeCopies(property, [=](Material& copy) { copy.SetTextureScale(property, value); });
    if (includeNested)
        ForNested([=](UiMeshRenderer& n) { n.SetTextureScale(property, value, true); });
}

void UiMeshRenderer::SetOverrideTag(const std::string& tag, const std::string& val,
                                    bool includeNested) {
    ChangeCopies(std::nullopt, [&](Material& copy) { copy.SetOverrideTag(tag, val); });
    if (includeNested) ForNested([&](UiMeshRenderer& n) { n.SetOverrideTag(tag, val, true); });
}

}  // namespace gorath
