#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/math/Color.h"
#include "base/math/Curve.h"
#include "battle/presentation/scenery/heroes/GorathSkin.h"
#include "engine/render/ShaderProperty.h"
#include "engine/scene/Component.h"
#include "ui/framework/assets/MenuModels.h"

namespace gorath {

class Animator;
class GorathController;
class ParticleSystem;
class Renderer;

enum class SkinChangeVFXIntensity { None, FlashColorOnly, FlashColorAndParticles };

/// Switches a hero's model between its skins, and flashes it.
///
/// There is no editing tool here, so no keys switch skins for a developer.
class GorathSkinController : public Component, public HeroModel {
public:
    Ref<GorathSkinController> AsSkin() override { return this; }

    static void Describe(Fields<GorathSkinController>& fields);

    /// For a hero in battle: puts on its player's skin, or the first if there is no such skin.
    void Init(GorathController& controller, Action<> callback);
    /// The skin is on at once, and `callback` follows in the next frame, or at once if nothing
    /// changes. A negative index means 0; one past the last is ignored without a callback.
    void ActivateSkin(int identifier, Action<> callback = {},
                      SkinChangeVFXIntensity vfxIntensity = SkinChangeVFXIntensity::None);
    bool isInited() const { return currentSkin.has_value(); }
    /// Whether `ActivateSkin` would answer for that index.
    bool HasSkin(int identifier) const { return std::max(identifier, 0) < std::ssize(skins); }

    /// Both are ignored while either is running.
    void DoManaTintColor();
    void DoCustomFlash(float duration, Color flashColor, const Curve& flashCurve,
                       bool doBlackFrameFlash);
    void SetTintColor(Color color);

private:
    void Awake() override;

    using Renderers = std::vector<Ref<Renderer>>;

    Task SkinLoad(std::size_t index, Action<> callback, SkinChangeVFXIntensity vfxIntensity);
    void Wear(std::size_t index);
    std::string PackOwner();
    Task DoAnimatedFlash(float duration, Color color, Curve curve, Renderers renderers,
                         bool startsBlack);
    /// The flash of a newly worn skin: from white to black.
    void SkinChangeTintColoring();
    /// From white to `color`; it leaves `isDoingVFXFlash` alone.
    Task DoGorathSelectorFlash(Color color, float duration, Curve curve, Renderers renderers);
    /// Blends "_FlashColor" of those parts by the curve, and leaves it black. The parts are those
    /// of the skin worn when it began: a skin put on meanwhile is not flashed.
    Task Flash(Color from, Color to, float duration, Curve curve, Renderers renderers);
    /// The tintable parts of the skin being worn.
    Renderers Tintable() const;
    static void SetOn(const Renderers& renderers, ShaderProperty property, Color color);

    std::vector<GorathSkin> skins;
    /// Not used: each part names its own shader.
    std::string shaderPath;
    /// Null until a skin is first worn.
    GorathSkin* activeSkin = nullptr;
    /// Whose pack serves in the menus.
    int defaultGorathID = 0;
    float manaVFXFlashDuration = 2;
    Color manaFlashColor = Color::white;
    Curve manaFlashCurve;
    Ref<Animator> skinChangeVFXAnim;
    Ref<ParticleSystem> skinchangeParticles;
    Curve skinChangeFlashCurve;

    Ref<GorathController> gorathController;
    std::optional<std::size_t> currentSkin;
    bool isDoingVFXFlash = false;
    /// Not used.
    std::vector<GorathSkin> tempSkinList;
    ShaderProperty flashColorID = 0;
    ShaderProperty shadowColorID = 0;
    /// Whose pack the last skin came from.
    std::string gorathName;
};

}  // namespace gorath
