/*
 * Puts a hero's skins on and runs timed colour flashes over the parts that may be tinted. A change
 * of skin goes from `ActivateSkin` through `SkinLoad` to `Wear`, which sets `currentSkin` and
 * `activeSkin`; flashes and tints then take their renderers from `activeSkin`. Flashes run as
 * tasks over several frames, and `isDoingVFXFlash` keeps custom ones from overlapping each other.
 */
#include "battle/presentation/scenery/heroes/GorathSkinController.h"

#include <iterator>
#include <utility>

#include "base/reflect/Fields.h"
#include "battle/presentation/scenery/figures/GeoSet.h"
#include "battle/presentation/scenery/heroes/GorathController.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Time.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/heroes/GorathData.h"

namespace gorath {

GORATH_REGISTER(GorathSkinController);

void GorathSkinController::Describe(Fields<GorathSkinController>& fields) {
    fields.Base<Component>();
    fields.Add("skins", &GorathSkinController::skins);
    fields.Add("shaderPath", &GorathSkinController::shaderPath);
    fields.Add("defaultGorathID", &GorathSkinController::defaultGorathID);
    fields.Add("manaVFXFlashDuration", &GorathSkinController::manaVFXFlashDuration);
    fields.Add("manaFlashColor", &GorathSkinController::manaFlashColor);
    fields.Add("manaFlashCurve", &GorathSkinController::manaFlashCurve);
    fields.Add("skinChangeVFXAnim", &GorathSkinController::skinChangeVFXAnim);
    fields.Add("skinchangeParticles", &GorathSkinController::skinchangeParticles);
    fields.Add("skinChangeFlashCurve", &GorathSkinController::skinChangeFlashCurve);
}

void GorathSkinController::Awake() {
    // Nothing shows until a skin is on, or the wrong one would for a frame. It is switched off
    // rather than stripped of its material: a renderer without one draws in the default material.
    const auto body = GetComponentInChildren<SkinnedMeshRenderer>();
    // With no skins, nothing could be put on later, so the body is left as it is.
    if (body && !skins.empty()) body->SetEnabled(false);
    flashColorID = "_FlashColor";
    shadowColorID = "_ShadowColor";
}

void GorathSkinController::Init(GorathController& controller, Action<> callback) {
    // A second call returns here without running its callback.
    if (isInited()) return;
    gorathController = &controller;
    // A skin id this model lacks would be ignored without a callback, and the match would wait
    // for this hero for ever; the first skin stands in for it.
    const int wanted = controller.mySettings.gorathSkinID;
    // With three skins, id 2 is kept and 5 becomes 0; a negative id passes through and is raised
    // to 0 in `ActivateSkin`.
    ActivateSkin(wanted < std::ssize(skins) ? wanted : 0, std::move(callback));
}

void GorathSkinController::ActivateSkin(int identifier, Action<> callback,
                                        SkinChangeVFXIntensity vfxIntensity) {
    const auto index = static_cast<std::size_t>(std::max(identifier, 0));
    if (index >= skins.size()) return;
    // The first skin goes on even if it is not `useable`; that flag only bars later changes. A
    // barred change, like a request for the skin already worn, just runs the callback.
    if (!currentSkin || (index != *currentSkin && skins[index].useable)) {
        StartTask(SkinLoad(index, std::move(callback), vfxIntensity));
    } else if (callback) {
        callback();
    }
}

Task GorathSkinController::SkinLoad(std::size_t index, Action<> callback,
                                    SkinChangeVFXIntensity vfxIntensity) {
    if (vfxIntensity == SkinChangeVFXIntensity::FlashColorAndParticles && skinChangeVFXAnim) {
        skinChangeVFXAnim->SetTrigger("impact");
        if (skinchangeParticles) skinchangeParticles->Play();
    }
    // Worn before the first wait, so `isInited` is true before the callback comes. The tint below
    // has to follow, because it picks its parts from the skin now worn.
    Wear(index);
    if (vfxIntensity != SkinChangeVFXIntensity::None) SkinChangeTintColoring();
    co_await NextFrame();
    if (callback) callback();
}

void GorathSkinController::Wear(std::size_t index) {
    for (const GorathSkin& skin : skins) {
        // Starts at 1 to leave the shared body at index 0 alone; only the extra parts of every
        // skin are hidden before the chosen skin is dressed.
        for (std::size_t i = 1; i < skin.geoSets.size(); ++i)
            skin.geoSets[i].renderer->SetEnabled(false);
    }
    const Wardrobe wardrobe{PackOwner(), "Gorath UI/ColorMultiply", "Gorath Runtime Material"};
    for (GeoSet& set : skins[index].geoSets) set.Dress(wardrobe);
    currentSkin = index;
    for (GorathSkin& skin : skins) skin.isLoaded = &skin == &skins[index];
    // Points into `skins`, so that vector must not be resized or reordered while a skin is worn.
    activeSkin = &skins[index];
}

// Without a battle hero the default id is used. The id must have hero data, as the result is
// dereferenced unchecked. Development heroes, and those with "mor" anywhere in their reference
// name, take the pack of "giant".
std::string GorathSkinController::PackOwner() {
    const int gorathID = gorathController ? gorathController->mySettings.gorathID : defaultGorathID;
    const GorathData& hero = *InterfaceStaticData::GetGorathData(gorathID);
    const bool borrows = hero.isDevGorath || hero.referenceName.find("mor") != std::string::npos;
    gorathName = borrows ? "giant" : hero.referenceName;
    return gorathName;
}

void GorathSkinController::SkinChangeTintColoring() {
    Renderers tintable = Tintable();
    SetOn(tintable, flashColorID, Color::white);
    StartTask(DoGorathSelectorFlash(Color::black, 0.5f, skinChangeFlashCurve, std::move(tintable)));
}

Task GorathSkinController::DoGorathSelectorFlash(Color color, float duration, Curve curve,
                                                 Renderers renderers) {
    return Flash(Color::white, color, duration, std::move(curve), std::move(renderers));
}

void GorathSkinController::DoManaTintColor() {
    DoCustomFlash(manaVFXFlashDuration, manaFlashColor, manaFlashCurve, false);
}

void GorathSkinController::DoCustomFlash(float duration, Color flashColor, const Curve& flashCurve,
                                         bool doBlackFrameFlash) {
    // A request during a running custom flash is dropped, not queued. The flag is raised before
    // the task starts and lowered at the end of `DoAnimatedFlash`.
    if (isDoingVFXFlash) return;
    isDoingVFXFlash = true;
    StartTask(DoAnimatedFlash(duration, flashColor, flashCurve, Tintable(), doBlackFrameFlash));
}

Task GorathSkinController::DoAnimatedFlash(float duration, Color color, Curve curve,
                                           Renderers renderers, bool startsBlack) {
    // Holds the shadow colour black for one frame before the coloured flash begins.
    if (startsBlack) {
        SetOn(renderers, shadowColorID, Color::black);
        co_await NextFrame();
        SetOn(renderers, shadowColorID, Color::white);
    }
    co_await Flash(Color::black, color, duration, std::move(curve), std::move(renderers));
    isDoingVFXFlash = false;
}

Task GorathSkinController::Flash(Color from, Color to, float duration, Curve curve,
                                 Renderers renderers) {
    // `t` is the share of the duration that has passed: at 2 seconds and 0.1 second a frame it
    // grows by 0.05, about 20 steps. A curve value of 0 gives `from`, 1 gives `to`.
    for (float t = 0; t < 1; t += Time::deltaTime() / duration) {
        SetOn(renderers, flashColorID, Color::Lerp(from, to, curve.Evaluate(t)));
        co_await NextFrame();
    }
    // The loop ends without evaluating the curve at 1, so black is set here whatever the curve's
    // last value was.
    SetOn(renderers, flashColorID, Color::black);
}

void GorathSkinController::SetTintColor(Color color) {
    SetOn(Tintable(), shadowColorID, color);
}

GorathSkinController::Renderers GorathSkinController::Tintable() const {
    Renderers tintable;
    // Before the first skin the list is empty, and a tint or flash then colours nothing.
    if (!activeSkin) return tintable;
    for (const GeoSet& set : activeSkin->geoSets) {
        if (set.isTintable) tintable.push_back(set.renderer);
    }
    return tintable;
}

void GorathSkinController::SetOn(const Renderers& renderers, ShaderProperty property, Color color) {
    // A flash writes to whatever material the part wears at the moment.
    for (const Ref<Renderer>& renderer : renderers) {
        if (renderer) renderer->material()->SetColor(property, color);
    }
}

}  // namespace gorath
