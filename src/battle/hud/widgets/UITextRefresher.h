#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace gorath {

class Text;

/// Has the texts below it look their letters up again when the atlas of letters starts over. Every
/// font shares the one atlas, so it is that which is watched, not a list of fonts.
class UITextRefresher : public Component {
public:
    void Init();
    /// Both do nothing before `Init`.
    void Add(Text* text);
    void Remove(Text* text);

private:
    std::vector<Ref<Text>> texts;
    bool isInited = false;
};

}  // namespace gorath
