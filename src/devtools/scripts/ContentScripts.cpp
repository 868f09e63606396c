/*
 * Merges skinned meshes and renders a camera's surroundings for use in materials. CombineMeshes
 * gathers the skins below its object, packs their textures into an atlas, and replaces the sources
 * with one renderer on the object itself. Separately, CubemapperUtil asks its Cubemapper for a
 * cube texture on its first update and sets it on matching material properties. The Cubemapper
 * builds that texture and its six cameras at the first request and returns the same one
 * afterwards.
 */
#include "devtools/scripts/ContentScripts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "base/reflect/Fields.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/CubeRenderTarget.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshCombine.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"

namespace gorath {
namespace {

/// The merged figure draws with two-bone skinning. A renderer of this engine has no setting for
/// how many influences it blends, it always blends all that a vertex carries, so the mesh keeps
/// only the two strongest of each vertex, scaled back to a whole.
void UseTwoBones(Mesh& mesh) {
    std::vector<BoneWeights> weights(mesh.boneWeights().begin(), mesh.boneWeights().end());
    if (weights.empty()) return;
    for (BoneWeights& vertex : weights) {
        // Holds influence slots, not bones. After the sort the first two entries name the slots
        // with the largest weights, and equal weights keep their slot order.
        std::array<int, 4> order{0, 1, 2, 3};
        std::ranges::stable_sort(order, std::greater(),
                                 [&vertex](int i) { return vertex.weights[i]; });
        const int total = vertex.weights[order[0]] + vertex.weights[order[1]];
        // A vertex with no weight at all stays as it was, which also avoids a division by zero
        // below.
        if (total == 0) continue;
        BoneWeights kept;
        kept.bones[0] = vertex.bones[order[0]];
        kept.bones[1] = vertex.bones[order[1]];
        // Weights of 120, 60, 50 and 25 keep 120 and 60, a total of 180, and become 170 and 85.
        kept.weights[0] =
            static_cast<std::uint8_t>(std::lround(255.0 * vertex.weights[order[0]] / total));
        // Taken as the remainder rather than rounded by itself, so the pair adds up to exactly
        // 255.
        kept.weights[1] = static_cast<std::uint8_t>(255 - kept.weights[0]);
        vertex = kept;
    }
    mesh.SetSkin(std::move(weights), {mesh.bindPoses().begin(), mesh.bindPoses().end()});
}

}  // namespace

void CombineAndAtlas::Describe(Fields<CombineAndAtlas>& fields) {
    fields.Base<Component>();
    fields.Add("inverseNormals", &CombineAndAtlas::inverseNormals);
    fields.Add("destroy", &CombineAndAtlas::destroy);
    fields.Add("enable", &CombineAndAtlas::enable);
    fields.Add("shaderPath", &CombineAndAtlas::shaderPath);
    fields.Add("maxAtlasSize", &CombineAndAtlas::maxAtlasSize);
    fields.Operation("CombineMeshes", &CombineAndAtlas::CombineMeshes);
}
GORATH_REGISTER(CombineAndAtlas);

void CombineAndAtlas::CombineMeshes() {
    // The list is a member, so sources from an earlier call have to be dropped first.
    SMRs.clear();
    for (const Ref<SkinnedMeshRenderer>& renderer :
         GetComponentsInChildren<SkinnedMeshRenderer>()) {
        // Skipping the object's own renderer keeps the result of an earlier merge from becoming a
        // source of the next.
        if (renderer->gameObject() != gameObject() && renderer->enabled() && renderer->mesh)
            SMRs.push_back(renderer);
    }

    std::vector<std::shared_ptr<Texture>> textures;
    std::vector<Ref<Transform>> bones;
    std::vector<SkinPart> parts;
    for (const Ref<SkinnedMeshRenderer>& renderer : SMRs) {
        const std::shared_ptr<Material> material = renderer->sharedMaterial();
        // A renderer without a material still adds a null entry, so that textures, parts and the
        // atlas rectangles share one index.
        textures.push_back(material ? material->mainTexture() : nullptr);
        // The joined bone list follows the order of the parts, and each part records how many of
        // its entries are its own. Reordering one without the other would tie vertices to the
        // wrong bones.
        bones.insert(bones.end(), renderer->bones.begin(), renderer->bones.end());
        parts.push_back({renderer->mesh, static_cast<int>(renderer->bones.size())});
    }
    const TextureAtlas atlas = PackAtlas(textures, maxAtlasSize, 0);
    for (std::size_t i = 0; i < parts.size(); ++i) parts[i].uvRect = atlas.rects[i];

    const std::shared_ptr<Mesh> mesh = CombineSkins(parts, inverseNormals);
    UseTwoBones(*mesh);
    // The mesh takes the object's name here, before the object is renamed to "MESH" below.
    mesh->name = gameObject()->name();
    auto material = std::make_shared<Material>(Shader::Find(shaderPath));
    material->SetMainTexture(atlas.texture);

    const Ref<SkinnedMeshRenderer> combined = gameObject()->AddComponent<SkinnedMeshRenderer>();
    combined->mesh = mesh;
    combined->bones = std::move(bones);
    combined->SetMaterial(material);
    gameObject()->SetName("MESH");

    // Every source loses its material and is put away; its renderer also goes when the two
    // settings differ.
    for (const Ref<SkinnedMeshRenderer>& source : SMRs) {
        source->SetMaterials({});
        source->gameObject()->SetActive(false);
        // With the defaults, destroy false and enable true, the settings differ and the source
        // renderer is removed. When both are true or both false it survives on its inactive
        // object.
        if (destroy != enable) {
            source->SetEnabled(false);
            Destroy(source.get());
        }
    }
    if (const Ref<AnimationPlayer> animator = GetComponent<AnimationPlayer>())
        animator->cullWhenUnseen = true;
}

void Cubemapper::Describe(Fields<Cubemapper>& fields) {
    fields.Base<Component>();
    fields.Add("sourceCamera", &Cubemapper::sourceCamera);
    fields.Add("cubeMapRes", &Cubemapper::cubeMapRes);
    fields.Add("createMipMaps", &Cubemapper::createMipMaps);
}
GORATH_REGISTER(Cubemapper);

// Each face is drawn by a camera of its own beside the source, looking along its axis.
std::shared_ptr<CubeRenderTarget> Cubemapper::GetRenderTexture() {
    // The resolution, mip setting and camera values count only at the first call; later changes to
    // them do not reach the cached texture.
    if (renderTex) return renderTex;
    renderTex = std::make_shared<CubeRenderTarget>(cubeMapRes, 16, createMipMaps);
    for (int face = 0; face < 6; ++face) {
        const Ref<GameObject> object =
            GameObject::Create("CubeFace" + std::to_string(face), sourceCamera->transform().get());
        object->transform()->SetLocalEulerAngles(CubeRenderTarget::FaceAngles()[face]);
        const Ref<Camera> camera = object->AddComponent<Camera>();
        // Six square views of 90 degrees, one along each axis direction, meet at their edges and
        // cover every direction.
        camera->fieldOfView = 90;
        camera->cullingMask = sourceCamera->cullingMask;
        camera->nearClipPlane = sourceCamera->nearClipPlane;
        camera->farClipPlane = sourceCamera->farClipPlane;
        camera->targetTexture = renderTex->faces()[face];
    }
    return renderTex;
}

void CubemapperUtil::Describe(Fields<CubemapperUtil>& fields) {
    fields.Base<Component>();
    fields.Add("thisCubemapper", &CubemapperUtil::thisCubemapper);
    fields.Add("cubemapKeywords", &CubemapperUtil::cubemapKeywords);
}
GORATH_REGISTER(CubemapperUtil);

void CubemapperUtil::Update() {
    if (isCubemapSet) return;
    if (const Ref<Renderer> renderer = GetComponent<Renderer>()) {
        for (const std::shared_ptr<Material>& material : renderer->materials()) {
            for (const std::string& keyword : cubemapKeywords) {
                // The texture is requested only for a property the material has, so with no match
                // this component never causes the cube cameras to be made.
                if (material->HasProperty(keyword))
                    material->SetTexture(keyword, thisCubemapper->GetRenderTexture());
            }
        }
    }
    // Set even when no renderer or property was found, so a renderer added later gets no texture
    // unless the flag is cleared.
    isCubemapSet = true;
}

}  // namespace gorath
