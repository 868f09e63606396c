/*
 * Switches the buy button each frame by comparing the panel's distance from x = 0 with a threshold
 * near the start of its slide.
 */
#include "ui/framework/fitting/SafeAreaRightBuyBtnHandler.h"

#include <cmath>

#include "base/reflect/Fields.h"
#include "engine/widgets/WidgetTweens.h"

namespace gorath {

void SafeAreaRightBuyBtnHandler::Describe(Fields<SafeAreaRightBuyBtnHandler>& fields) {
    fields.Base<Component>();
    fields.Add("buyButton", &SafeAreaRightBuyBtnHandler::buyButton);
}
GORATH_REGISTER(SafeAreaRightBuyBtnHandler);

void SafeAreaRightBuyBtnHandler::Start() {
    tp = GetComponent<PositionTween>();
}

void SafeAreaRightBuyBtnHandler::Update() {
    constexpr float shareOfTravel = 0.01f;
    // A slide from 100 to 300 gives about 102: beyond that the button shows, below it the button
    // hides, and exactly there it stays as it was.
    const float threshold = std::abs(tp->from.x) + std::abs(tp->to.x - tp->from.x) * shareOfTravel;
    const float distance = std::abs(tp->value().x);
    if (distance != threshold) buyButton->SetActive(distance > threshold);
}

}  // namespace gorath
