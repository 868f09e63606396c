/*
 * Rebuilds a list of enabled animators at a repeating interval. Each pass replaces the list with a
 * new search and drops the disabled ones, so between passes it can be out of date.
 */
#include "battle/presentation/scenery/render/CountActiveAnimatorsInScene.h"

#include "base/reflect/Fields.h"
#include "engine/animation/Animator.h"

namespace gorath {

GORATH_REGISTER(CountActiveAnimatorsInScene);

void CountActiveAnimatorsInScene::Describe(Fields<CountActiveAnimatorsInScene>& fields) {
    fields.Base<Component>();
    fields.Add("refreshRate", &CountActiveAnimatorsInScene::refreshRate);
}

void CountActiveAnimatorsInScene::Start() {
    CallRepeating("Count", 5, refreshRate, [this] {
        animators = FindComponents<Animator>();
        std::erase_if(animators, [](const Animator* animator) { return !animator->enabled(); });
    });
}

}  // namespace gorath
