#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace gorath {

/// Puts its renderer at a place in the drawing order.
class RendererSortingUtility : public Component {
public:
    static void Describe(Fields<RendererSortingUtility>& fields);

    void SetSortingLayer(std::string layer);
    void SetSortingOrder(int order);

private:
    void Awake() override { Apply(); }
    void Apply();

    std::string sortingLayer;
    int sortingOrder = 0;
};

}  // namespace gorath
