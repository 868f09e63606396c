#pragma once

// Content tools and rendering set-ups that artists put in a scene.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace gorath {

class Camera;
class CubeRenderTarget;
class SkinnedMeshRenderer;

/// Merges the skins below its object into one skin with one atlas texture, when asked.
class CombineAndAtlas : public Component {
public:
    static void Describe(Fields<CombineAndAtlas>& fields);

    void CombineMeshes();

    bool inverseNormals = true;
    bool destroy = false;
    bool enable = true;
    std::string shaderPath = "Unlit/GradientShader";
    int maxAtlasSize = 2048;

private:
    std::vector<Ref<SkinnedMeshRenderer>> SMRs;
};

/// Gives a camera's surroundings as a cube texture, made on first use.
class Cubemapper : public Component {
public:
    static void Describe(Fields<Cubemapper>& fields);

    std::shared_ptr<CubeRenderTarget> GetRenderTexture();

    Ref<Camera> sourceCamera;
    int cubeMapRes = 128;
    bool createMipMaps = false;

private:
    std::shared_ptr<CubeRenderTarget> renderTex;
};

/// Hands a `Cubemapper`'s texture to the named texture properties of its renderer's materials.
class CubemapperUtil : public Component {
public:
    static void Describe(Fields<CubemapperUtil>& fields);

    Ref<Cubemapper> thisCubemapper;
    std::vector<std::string> cubemapKeywords;
    bool isCubemapSet = false;

private:
    void Update() override;
};

}  // namespace gorath
