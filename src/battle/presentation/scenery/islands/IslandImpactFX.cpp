/*
 * Keeps its child objects hidden until ShowImpact turns them on, plays the impact once and later
 * switches its whole object off.
 */
#include "battle/presentation/scenery/islands/IslandImpactFX.h"

#include "base/reflect/Fields.h"
#include "engine/animation/Animator.h"

namespace gorath {

GORATH_REGISTER(IslandImpactFX);

void IslandImpactFX::Describe(Fields<IslandImpactFX>& fields) {
    fields.Base<Component>();
    fields.Add("children", &IslandImpactFX::children);
}

void IslandImpactFX::Awake() {
    anim = GetComponentInChildren<Animator>();
}

void IslandImpactFX::Start() {
    ToggleChildren(false);
}

void IslandImpactFX::ShowImpact() {
    ToggleChildren(true);
    anim->Play("impact");
    // Deactivates this component's own object, not just the children, and nothing here turns it
    // back on.
    CallLater("Hide", 2.5f, [this] { gameObject()->SetActive(false); });
}

void IslandImpactFX::ToggleChildren(bool on) {
    for (GameObject* child : children) child->SetActive(on);
}

}  // namespace gorath
