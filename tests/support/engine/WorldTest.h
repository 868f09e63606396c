#pragma once

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <string_view>

#include "base/reflect/Fields.h"
#include "engine/scene/ContentFiles.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace gorath {

/// A fresh world for each test, stepped by hand.
class WorldTest : public testing::Test {
protected:
    static constexpr double frameSeconds = 0.02;

    void Step(int frames = 1, double seconds = frameSeconds) {
        for (int i = 0; i < frames; ++i) {
            BeforeStep();
            world.Step(seconds);
        }
    }

    /// Runs before every frame. Fixtures with background work wait for it here, so that a busy
    /// machine gives the same results within the same stepped seconds as an idle one.
    virtual void BeforeStep() {}

    void StepSeconds(double seconds) { Step(static_cast<int>(seconds / frameSeconds + 0.5)); }

    /// Steps until `condition` holds; false when it still does not after `seconds`.
    template <class Condition>
    [[nodiscard]] bool StepUntil(Condition condition, double seconds = 10) {
        for (double left = seconds; left > 0 && !condition(); left -= frameSeconds) Step();
        return static_cast<bool>(condition());
    }

    /// A new object that carries a `T`.
    template <class T>
    Ref<T> Spawn(std::string name = "Object", Transform* parent = nullptr) {
        return GameObject::Create(std::move(name), parent)->AddComponent<T>();
    }

    /// Makes a JSON document appear in the content for this test.
    void AddDocument(const std::string& path, std::string json) {
        overlays.emplace_back(path + ".json", std::move(json));
    }

    std::list<ContentFiles::Overlay> overlays;
    World world;
};

}  // namespace gorath
