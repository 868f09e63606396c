#pragma once

#include <cstdint>
#include <string>

#include "base/Action.h"
#include "base/math/Bounds.h"
#include "base/math/Vector2.h"
#include "engine/scene/Transform.h"

namespace gorath {

/// One row of a recycling list view: a copy of the row's template, and what the view knows of it.
class Container {
public:
    explicit Container(const GameObject* modelTemplate);
    virtual ~Container() = default;

    virtual std::string ToString() const;

    // Only the first call of each of these three does anything.
    virtual void Measure(bool includeInactive);
    void SetParent(Transform* parent);
    void SetScale(Vector3 scale);

    /// Moves the model to `coordinates`.
    void SetPosition();
    void SetModelType(int mType) { modelType = mType; }

    Ref<Transform> modelTransform() const { return model->transform(); }

    Action<> onRecycleContainer;
    Action<> onPositionContainer;

    Ref<GameObject> model;
    /// The adapter's handle to the row's cell.
    Ref<Component> tag;
    std::int64_t rowId = 0;
    int dataIndex = 0;
    int modelType = 0;
    bool hasTransientState = false;

    bool isMeasured = false;
    Bounds bounds;
    float width = 0;
    float height = 0;

    /// In the list's space, kept by the view.
    Vector2 coordinates;
    float top = 0;
    float bottom = 0;
    float right = 0;
    float left = 0;

private:
    bool isParentSet = false;
    bool isScaleSet = false;
};

}  // namespace gorath
