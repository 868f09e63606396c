#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/math/Color.h"
#include "base/math/Curve.h"
#include "battle/presentation/scenery/heroes/GorathSkin.h"
#include "engine/scene/Component.h"

namespace gorath {

class Animator;
class GorathController;
class ParticleSystem;

enum class SkinChangeVFXIntensity { None, FlashColorOnly, FlashColorAndParticles };

/// Switches a hero's model between its skins, and flashes it.
class GorathSkinController : public Component {
public:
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

    Task SkinLoad(std::size_t index, Action<> callback, SkinChangeVFXIntensity vfxIntensity);
    void Wear(std::size_t index);
    std::string PackOwner() const;
    Task DoAnimatedFlash(float duration, Color color, Curve curve, bool startsBlack);
    /// The flash of a newly worn skin: from white to black.
    void SkinChangeTintColoring();
    /// From white to `color`; it leaves `isDoingVFXFlash` alone.
    Task DoGorathSelectorFlash(Color color, float duration, Curve curve);
    /// Blends "_FlashColor" of the tintable parts by the curve, and leaves it black.
    Task Flash(Color from, Color to, float duration, Curve curve);
    void SetOnTintable(const char* property, Color color);

    std::vector<GorathSkin> skins;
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
};

}  // namespace gorath
