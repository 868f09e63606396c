#pragma once

#include "base/math/Color.h"
#include "base/math/Curve.h"
#include "engine/render/Shader.h"
#include "engine/scene/Component.h"

namespace gorath {

class Renderer;
class UnitController;

/// Colours a unit's model: a flash colour that is added to it, and the shade of its island's
/// shelter.
class UnitImpactFlashController : public Component {
public:
    static void Describe(Fields<UnitImpactFlashController>& fields);

    /// The unit starts in the shade. Its tint stays as the last life left it.
    void Init(UnitController& unit);
    /// Dropped while any other flash runs.
    void ImpactFlash();
    void DoChangeLaneColoring();
    /// Blends to a lasting tint, which later flashes return to. Black is none.
    void DoCustomColoring(Color newTint, float duration);
    /// Sets the flash colour when additive, else the shade.
    void SetCustomColor(Color color, bool isAdditive);
    /// `curve` runs over 0..1 and gives how far the model has returned from `color` to its tint.
    void DoVFXFlash(Color color, float duration, const Curve& curve);

    /// Out of the shade, and into it.
    Task CoIntroShade();
    Task CoExitShade();
    void IntroFade() { StartTask(CoIntroShade()); }
    void ExitFade() { StartTask(CoExitShade()); }
    Task FlipVFXFlash(float delay);

    bool isFlashing = false;
    bool isDoingVFXFlash = false;

private:
    Task CoImpactFlash();
    Task CoChangeLaneColoring();
    Task CoCustomColoring(Color newTint, float duration);
    Task CoVFXFlash(Color color, float duration, Curve curve);
    /// The colours are read anew in each frame, since the tint may be changing too.
    Task Blend(int property, const Color* from, const Color* to, float duration);
    void Paint(int property, Color color);
    bool CanFlash() const;

    Color flashColor = Color::white;
    Color laneChangeColor{0.588f, 0, 1, 1};
    Color defaultTintColor = Color::black;
    Ref<UnitController> unitController;
    Ref<Renderer> targetRenderer;
    /// The handles of the two colours, looked up once as the component is made.
    int flashColorID = Shader::PropertyToID("_FlashColor");
    int shadowColorID = Shader::PropertyToID("_ShadowColor");
};

}  // namespace gorath
