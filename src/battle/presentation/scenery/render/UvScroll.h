#pragma once

#include <memory>
#include <string>

#include "base/math/Vector2.h"
#include "engine/scene/Component.h"

namespace gorath {

class Material;

/// Slides a texture of its renderer, steadily or to and fro.
class UvScroll : public Component {
public:
    static void Describe(Fields<UvScroll>& fields);

    Vector2 scroll;
    Vector2 scrollSpeed;
    std::string materialProperty = "_MainTex";
    bool pingPong = false;
    float pingPongScrollDistance = 0;

private:
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    std::shared_ptr<Material> mat;
};

}  // namespace gorath
