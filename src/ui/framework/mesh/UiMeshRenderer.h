#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Action.h"
#include "base/math/Vector4.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProperty.h"
#include "engine/widgets/Widget.h"

namespace gorath {

class Mesh;
class ParticleSystem;
class Texture;
class WidgetRoot;

/// Shows the 3D content below it among the widgets of its panel: drawn in the widget's place in the
/// panel's order, clipped by the clipping panels above, tinted and faded with the widget, and
/// hidden with it. It takes the content over when it is made and whenever `RefreshRenderers` is
/// called: whoever loads or swaps a model below it calls that afterwards. Content that arrives
/// without a refresh is taken over at the widget's next frame.
///
/// Everything that changes the content's look works on private copies of its materials, one per
/// shared material and widget; the shared materials themselves are never touched.
class UiMeshRenderer : public Widget {
public:
    /// What a renderer had before the widget took it over.
    struct MeshMaterialRenderers {
        Ref<Renderer> renderer;
        /// Our meshes are never copied (see `UpdateState`), so this is only ever what it drew.
        std::shared_ptr<Mesh> SharedMesh;
        Renderer::Materials sharedmaterials;
        int layer = 0;
        /// The widget tints through the renderer, so this goes back too.
        Color tint = Color::white;
        /// Switched off by the widget while it is hidden, and only then switched on by it again:
        /// our skins and effects switch renderers off themselves, and those stay off.
        bool hiddenByWidget = false;
    };

    static void Describe(Fields<UiMeshRenderer>& fields);

    /// Gives up what it has taken over and takes over what is below it now; with `includeChildren`
    /// the mesh widgets below do the same for their own content.
    void RefreshRenderers(bool includeChildren);
    /// Refreshes the nearest mesh widget above in the same panel, or this one if there is none.
    void RefreshRenderersFromParent(bool includeChildren);
    void ResetMaterials();
    /// Brings visibility, tint, shader variant, layer and clip rectangle up to date.
    void UpdateState();
    /// Paints every vertex of `mesh` in `finalColor`, unless the first is that colour already. The
    /// widget itself tints through its renderers instead (see `UpdateState`); this is for content
    /// whose colour is meant to be its vertices'. Our vertices always carry a colour, so there is
    /// never a short colour list to fill out.
    static void ColorizeMesh(Mesh* mesh, Color finalColor);

    void SetColor(ShaderProperty property, Color value, bool includeNested = false);
    using Widget::SetAlpha;
    void SetAlpha(ShaderProperty property, float value, bool includeNested = false);
    void SetFloat(ShaderProperty property, float value, bool includeNested = false);
    void SetInt(ShaderProperty property, int value, bool includeNested = false);
    void SetVector(ShaderProperty property, Vector4 value, bool includeNested = false);
    void SetMatrix(ShaderProperty property, const Matrix4& value, bool includeNested = false);
    void SetTexture(ShaderProperty property, const std::shared_ptr<Texture>& value,
                    bool includeNested = false);
    void SetTextureOffset(ShaderProperty property, Vector2 value, bool includeNested = false);
    void SetTextureScale(ShaderProperty property, Vector2 value, bool includeNested = false);
    /// Reaches every copy, since a tag is not a property.
    void SetOverrideTag(const std::string& tag, const std::string& val, bool includeNested = false);

    /// The private copies, for whoever needs to look at them.
    const std::map<std::shared_ptr<Material>, std::shared_ptr<Material>>& materialCopies() const {
        return sharedMaterialsAndInstances;
    }

    float _screenWidth = 0;
    float _screenHeight = 0;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnParentChanged() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The render callback: the content takes the draw call's queue, additive shaders the next.
    void OnDrawn(const DrawCall& call);
    /// Whether something below has come or has been given other materials since the last refresh.
    bool HasUnclaimedContent();
    void Collect(GameObject& node, std::vector<Ref<Renderer>>& found);
    /// Hides the content, or shows again what it hid; with `all`, also renderers with no material.
    void ShowRenderers(bool shown, bool all = false);
    /// A shared material that the widget must never change: the content's own, from before it
    /// took the content over, or one loaded as an asset.
    bool IsSource(const Material& material) const;
    /// Every private copy, each once: the widget's own, and those that its renderers have made of
    /// them or been given since.
    void ForEachCopy(const Action<Material&>& change);
    /// Changes every private copy that has the property; without one, every copy.
    void ChangeCopies(std::optional<ShaderProperty> property, const Action<Material&>& change);
    /// For `includeNested`: the nested mesh widgets that still exist.
    void ForNested(const Action<UiMeshRenderer&>& call);

    int _panelRectProperty = 0;
    int _panelSharpnessProperty = 0;
    Ref<WidgetRoot> roooot;
    std::vector<Ref<ParticleSystem>> particleSystems;
    std::vector<Ref<UiMeshRenderer>> nestedUiMeshrenderers;
    Ref<UiMeshRenderer> parentUiMeshRenderer;
    bool aboutTobeDestroyed = false;
    std::map<std::shared_ptr<Material>, std::shared_ptr<Material>> sharedMaterialsAndInstances;
    std::vector<MeshMaterialRenderers> originalSettings;
    Color finalColor = Color::white;
};

}  // namespace gorath
