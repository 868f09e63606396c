/*
 * Keeps a texture offset and writes it to the renderer's material every frame. In steady mode the
 * offset grows by speed times frame time; in ping-pong mode the fixed step replaces it with a sine
 * of the clock.
 */
#include "battle/presentation/scenery/render/UvScroll.h"

#include <cmath>

#include "base/reflect/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"

namespace gorath {

GORATH_REGISTER(UvScroll);

void UvScroll::Describe(Fields<UvScroll>& fields) {
    fields.Base<Component>();
    fields.Add("scroll", &UvScroll::scroll);
    fields.Add("scrollSpeed", &UvScroll::scrollSpeed);
    fields.Add("materialProperty", &UvScroll::materialProperty);
    fields.Add("pingPong", &UvScroll::pingPong);
    fields.Add("pingPongScrollDistance", &UvScroll::pingPongScrollDistance);
}

void UvScroll::Start() {
    mat = GetComponent<Renderer>()->material();
}

void UvScroll::FixedUpdate() {
    if (!pingPong) return;
    // Here the speed is in radians a second: a speed of 2 with a distance of 0.5 swings between
    // -0.5 and 0.5 about every 3.14 seconds.
    const Vector2 phase = scrollSpeed * static_cast<float>(Time::time());
    scroll = Vector2{std::sin(phase.x), std::sin(phase.y)} * pingPongScrollDistance;
}

void UvScroll::Update() {
    if (!pingPong) scroll += scrollSpeed * Time::deltaTime();
    mat->SetTextureOffset(materialProperty, scroll);
}

}  // namespace gorath
