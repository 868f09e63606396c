#pragma once

#include "engine/scene/Component.h"

namespace gorath {

class Label;
class SpriteWidget;

/// The widgets of a plain list row, for an adapter to fill.
class ListItemHelper : public Component {
public:
    static void Describe(Fields<ListItemHelper>& fields);

    Ref<Label> label1;
    Ref<Label> label2;
    Ref<Label> label3;
    Ref<SpriteWidget> background;
};

}  // namespace gorath
