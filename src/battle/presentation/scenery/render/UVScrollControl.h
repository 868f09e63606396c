#pragma once

#include "engine/scene/Component.h"

namespace gorath {

class ScrollingUVs;

/// Lets a clip start and stop a `ScrollingUVs`.
class UVScrollControl : public Component {
public:
    static void Describe(Fields<UVScrollControl>& fields);

    void StartUVScroll();
    void StopUVScroll();

private:
    void Awake() override;

    Ref<ScrollingUVs> _scrollingUVs;
};

}  // namespace gorath
