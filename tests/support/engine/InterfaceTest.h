#pragma once

#include <string>

#include "engine/host/SteppedHost.h"
#include "engine/render/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/ui/ScreenElement.h"
#include "support/engine/WorldTest.h"

namespace gorath {

/// The sampler of both toolkits, on a screen with a pixel for each interface unit.
class InterfaceTest : public WorldTest {
protected:
    static constexpr Vector2 screenMiddle{568, 320};

    InterfaceTest() {
        Screen::SetSize(1136, 640);
        sampler = Instantiate(Resources::LoadTemplate("preview/interface"));
        Step();
    }

    /// The first object of that name in the sampler, active or not.
    GameObject& Named(const std::string& name) const {
        return *sampler->transform()->FindDescendant(name)->gameObject();
    }

    template <class T>
    T& The(const std::string& name) const {
        return *Named(name).GetComponent<T>();
    }

    Vector2 PlaceOf(const std::string& name) const { return ScreenPointOf(Named(name)).value(); }

    /// Makes an object from a template in JSON.
    GameObject& Add(const std::string& parent, const std::string& name, std::string json) {
        AddDocument("test/" + name, std::move(json));
        GameObject& added =
            *Instantiate(Resources::LoadTemplate("test/" + name), Named(parent).transform());
        added.SetName(name);
        return added;
    }

    SteppedHost host{world};
    Ref<GameObject> sampler;
};

/// For `EXPECT_TRUE`.
inline testing::AssertionResult IsNear(Vector2 actual, Vector2 expected, float tolerance = 0.05f) {
    if (Vector2::Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << actual.x << ", " << actual.y << " is not " << expected.x << ", " << expected.y;
}

}  // namespace gorath
