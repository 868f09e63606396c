// The content check of what is drawn.

#include "base/Log.h"
#include "drive/lint/Lint.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/ContentFiles.h"

namespace gorath::drive {
namespace {

void CheckRenderers(GameObject& root) {
    for (const Renderer* renderer : root.GetComponentsInChildren<Renderer>(true)) {
        const std::string& layer = renderer->sortingLayerName;
        // `Find` answering 0 is taken as "no such layer", so an unnamed layer and "Default" are
        // let off before it is asked.
        if (!layer.empty() && layer != "Default" && SortingLayer::Find(layer) == 0) {
            Log::Error(renderer->gameObject()->path() + ": no sorting layer \"" + layer + '"');
        }
    }
    for (const SkinnedMeshRenderer* skin :
         root.GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
        // Each bind pose belongs to the bone at the same index, so a mesh with 30 poses needs a
        // list of 30 bones. Only the counts are compared.
        if (skin->mesh && skin->mesh->bindPoses().size() != skin->bones.size()) {
            Log::Error(skin->gameObject()->path() + ": the bones are not those of the mesh");
        }
    }
}

void CheckAssets() {
    // Loading is the whole check here and the loaded asset is dropped. Each file is guarded by
    // itself rather than the loop as a whole.
    for (const std::string& path : ContentFiles::List("materials", ".json")) {
        RunGuarded(nullptr, [&] { Asset::Load<Material>(path); });
    }
    for (const std::string& path : ContentFiles::List("", ".mesh")) {
        RunGuarded(nullptr, [&] { Asset::Load<Mesh>(path); });
    }
}

const bool isRegistered =
    Register(LintCheck{.checkTemplate = CheckRenderers, .checkOthers = CheckAssets});

}  // namespace
}  // namespace gorath::drive
