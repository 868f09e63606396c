/*
 * Keeps a displayed hero in step with the lobby's choice, rebuilding the model for a new hero and
 * changing just the skin otherwise. Show compares the request with what it last displayed, so it
 * can be called every frame.
 */
#include "devtools/lobby/DevHeroStand.h"

#include "base/reflect/Fields.h"
#include "base/text/Format.h"
#include "battle/presentation/scenery/heroes/GorathAnimationController.h"
#include "battle/presentation/scenery/heroes/GorathSkinController.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "gamedata/heroes/GorathData.h"

namespace gorath {

void DevHeroStand::Describe(Fields<DevHeroStand>& fields) {
    fields.Base<Component>();
    fields.Add("modelParent", &DevHeroStand::modelParent);
    fields.Add("portrait", &DevHeroStand::portrait);
    fields.Add("standInPortrait", &DevHeroStand::standInPortrait);
    fields.Add("title", &DevHeroStand::title);
    fields.Add("description", &DevHeroStand::description);
}
GORATH_REGISTER(DevHeroStand);

void DevHeroStand::Show(const GorathData& hero, int skinIndex) {
    // Heroes are compared by address. The first call finds `shownHero` null and so counts as a new
    // hero, which ensures `model` exists before its skin controller is used below.
    const bool isNewHero = shownHero != &hero;
    if (!isNewHero && shownSkin == skinIndex) return;
    if (isNewHero) ShowHero(hero);
    shownSkin = skinIndex;
    model->skinController->ActivateSkin(
        skinIndex, nullptr,
        isNewHero ? SkinChangeVFXIntensity::None : SkinChangeVFXIntensity::FlashColorAndParticles);
}

void DevHeroStand::ShowHero(const GorathData& hero) {
    shownHero = &hero;
    title->text = hero.localizedName();
    description->text = hero.localizedDescription();
    const auto face =
        Resources::Load<Sprite>(Format("portraits/heroes/{0}/face", hero.referenceName));
    portrait->sprite = face ? face : standInPortrait;

    // Noted before `model` is overwritten, because it is needed again at the end: the first hero
    // simply appears, while one that replaces another taunts.
    const bool isReplacement = model != nullptr;
    if (isReplacement) Destroy(model->gameObject());
    // The name goes in twice: a reference name of "abc" gives "packs/abcpack/abc_prefab".
    const auto prefab = Format("packs/{0}pack/{0}_prefab", hero.referenceName);
    model = Instantiate(Resources::Load<GorathAnimationController>(prefab), modelParent.get());
    model->Init(hero.ID);
    if (isReplacement) model->TriggerAnimationState(GorathState::Taunt);
}

}  // namespace gorath
