#pragma once

#include <string>

#include "base/math/Vector3.h"
#include "foundation/singletons/Monoton.h"

namespace gorath {

class LayoutRect;
class Text;

/// A short message that floats up from a point of the HUD. A new one replaces the last.
class UIHelperTextController : public Monoton<UIHelperTextController> {
public:
    static void Describe(Fields<UIHelperTextController>& fields);

    void Init(const std::string& message, Vector3 position);

private:
    void Awake() override;

    Ref<LayoutRect> rectTransform;
    Ref<Text> text;
};

}  // namespace gorath
