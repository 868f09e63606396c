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
    fields.Add("defaultGorathID", &GorathSkinController::defaultGorathID);
    fields.Add("manaVFXFlashDuration", &GorathSkinController::manaVFXFlashDuration);
    fields.Add("manaFlashColor", &GorathSkinController::manaFlashColor);
    fields.Add("manaFlashCurve", &GorathSkinController::manaFlashCurve);
    fields.Add("skinChangeVFXAnim", &GorathSkinController::skinChangeVFXAnim);
    fields.Add("skinchangeParticles", &GorathSkinController::skinchangeParticles);
    fields.Add("skinChangeFlashCurve", &GorathSkinController::skinChangeFlashCurve);
}

void GorathSkinController::Awake() {
    // Nothing shows until a skin is on, or the wrong one would for a frame.
    const auto body = GetComponentInChildren<SkinnedMeshRenderer>();
    if (body && !skins.empty()) body->SetEnabled(false);
}

void GorathSkinController::Init(GorathController& controller, Action<> callback) {
    if (isInited()) return;
    gorathController = &controller;
    // A skin id this model lacks would be ignored without a callback, and the match would wait
    // for this hero for ever; the first skin stands in for it.
    const int wanted = controller.mySettings.gorathSkinID;
    ActivateSkin(wanted < std::ssize(skins) ? wanted : 0, std::move(callback));
}

void GorathSkinController::ActivateSkin(int identifier, Action<> callback,
                                        SkinChangeVFXIntensity vfxIntensity) {
    const auto index = static_cast<std::size_t>(std::max(identifier, 0));
    if (index >= skins.size()) return;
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
    Wear(index);
    if (vfxIntensity != SkinChangeVFXIntensity::None) SkinChangeTintColoring();
    co_await NextFrame();
    if (callback) callback();
}

void GorathSkinController::Wear(std::size_t index) {
    for (const GorathSkin& skin : skins) {
        for (std::size_t i = 1; i < skin.geoSets.size(); ++i)
            skin.geoSets[i].renderer->SetEnabled(false);
    }
    const Wardrobe wardrobe{PackOwner(), "Gorath UI/ColorMultiply", "Gorath Runtime Material"};
    for (GeoSet& set : skins[index].geoSets) set.Dress(wardrobe);
    currentSkin = index;
}

std::string GorathSkinController::PackOwner() const {
    const int gorathID = gorathController ? gorathController->mySettings.gorathID : defaultGorathID;
    const GorathData& hero = *InterfaceStaticData::GetGorathData(gorathID);
    const bool borrows = hero.isDevGorath || hero.referenceName.find("mor") != std::string::npos;
    return borrows ? "giant" : hero.referenceName;
}

void GorathSkinController::SkinChangeTintColoring() {
    SetOnTintable("_FlashColor", Color::white);
    StartTask(DoGorathSelectorFlash(Color::black, 0.5f, skinChangeFlashCurve));
}

Task GorathSkinController::DoGorathSelectorFlash(Color color, float duration, Curve curve) {
    return Flash(Color::white, color, duration, std::move(curve));
}

void GorathSkinController::DoManaTintColor() {
    DoCustomFlash(manaVFXFlashDuration, manaFlashColor, manaFlashCurve, false);
}

void GorathSkinController::DoCustomFlash(float duration, Color flashColor, const Curve& flashCurve,
                                         bool doBlackFrameFlash) {
    if (!isDoingVFXFlash)
        StartTask(DoAnimatedFlash(duration, flashColor, flashCurve, doBlackFrameFlash));
}

Task GorathSkinController::DoAnimatedFlash(float duration, Color color, Curve curve,
                                           bool startsBlack) {
    isDoingVFXFlash = true;
    if (startsBlack) {
        SetTintColor(Color::black);
        co_await NextFrame();
        SetTintColor(Color::white);
    }
    co_await Flash(Color::black, color, duration, std::move(curve));
    isDoingVFXFlash = false;
}

Task GorathSkinController::Flash(Color from, Color to, float duration, Curve curve) {
    for (float t = 0; t < 1; t += Time::deltaTime() / duration) {
        SetOnTintable("_FlashColor", Color::Lerp(from, to, curve.Evaluate(t)));
        co_await NextFrame();
    }
    SetOnTintable("_FlashColor", Color::black);
}

void GorathSkinController::SetTintColor(Color color) {
    SetOnTintable("_ShadowColor", color);
}

void GorathSkinController::SetOnTintable(const char* property, Color color) {
    if (!currentSkin) return;
    for (const GeoSet& set : skins[*currentSkin].geoSets) {
        if (set.isTintable) set.renderer->material()->SetColor(property, color);
    }
}

}  // namespace gorath
