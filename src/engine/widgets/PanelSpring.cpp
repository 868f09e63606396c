/*
 * Moves a panel towards its target by a share of the remaining distance per frame, through
 * ScrollBy so that the window stays still, then disables itself and reports arrival.
 */
#include "engine/widgets/PanelSpring.h"

#include <cmath>
#include <utility>

#include "base/reflect/Fields.h"
#include "engine/scene/EnsureComponent.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/WidgetTools.h"

namespace gorath {
namespace {

// In local units. The shrinking steps wouldn't end by themselves, so the last bit is covered in
// one.
constexpr float nearEnough = 0.2f;

}  // namespace

GORATH_REGISTER(PanelSpring);

Ref<PanelSpring> PanelSpring::Begin(GameObject& panel, Vector3 target, float strength) {
    const Ref<PanelSpring> spring = EnsureComponent<PanelSpring>(panel);
    spring->target = target;
    spring->strength = strength;
    spring->onFinished = nullptr;
    spring->SetEnabled(true);
    return spring;
}

void PanelSpring::Update() {
    const Vector2 left = Flat(target - transform()->localPosition());
    const bool arrives = left.magnitude() < nearEnough;
    // Before the move, whose callback may start the spring anew.
    if (arrives) SetEnabled(false);
    // Taken out before the move, so a callback set during it is kept for the next arrival.
    const Action<> finished = arrives ? std::exchange(onFinished, nullptr) : nullptr;

    // Independent of the frame rate: strength 10 over 0.1 seconds covers 1 - 1/e, about 63%.
    const float share = arrives ? 1 : 1 - std::exp(-strength * Time::unscaledDeltaTime());
    GetComponent<Panel>()->ScrollBy(left * share);
    if (finished) finished();
}

}  // namespace gorath
