#pragma once

#include <memory>
#include <string>

#include "base/math/Vector4.h"
#include "engine/render/ShaderProperty.h"
#include "engine/widgets/ModelWidget.h"

namespace gorath {

class Texture;

/// Shows 3D content among the widgets, and lets a screen drive its shaders. Whatever hangs below it
/// is picked up when a frame is drawn, so swapping a model needs no refresh.
///
/// The setters change private copies of the materials that are below it now and have the property.
/// They stop at other panels, and at other mesh widgets unless `includeNested`.
class UiMeshRenderer : public ModelWidget {
public:
    void SetColor(ShaderProperty property, Color value, bool includeNested = false);
    using ModelWidget::SetAlpha;
    void SetAlpha(ShaderProperty property, float value, bool includeNested = false);
    void SetFloat(ShaderProperty property, float value, bool includeNested = false);
    void SetVector(ShaderProperty property, Vector4 value, bool includeNested = false);
    void SetInt(ShaderProperty property, int value, bool includeNested = false);
    void SetMatrix(ShaderProperty property, const Matrix4& value, bool includeNested = false);
    void SetTexture(ShaderProperty property, const std::shared_ptr<Texture>& value,
                    bool includeNested = false);
    void SetTextureOffset(ShaderProperty property, Vector2 value, bool includeNested = false);
    void SetTextureScale(ShaderProperty property, Vector2 value, bool includeNested = false);
    /// Reaches every material, since a tag is not a property.
    void SetOverrideTag(const std::string& tag, const std::string& value,
                        bool includeNested = false);
};

}  // namespace gorath
