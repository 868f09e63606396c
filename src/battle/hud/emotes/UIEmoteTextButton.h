#pragma once

#include <utility>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace gorath {

class Image;
class Text;

/// One emote in the panel: a picture or a few words.
class UIEmoteTextButton : public Component, public PressHandler {
public:
    static void Describe(Fields<UIEmoteTextButton>& fields);

    void Init(Action<const UIEmoteTextButton&> callback) { clickCallback = std::move(callback); }

    int id = -1;
    /// The emote is `image` if this is set, else `label`.
    bool isSmiley = false;
    Ref<Text> label;
    Ref<Image> image;

private:
    void OnPointerClick(const PointerEvent& event) override;

    Action<const UIEmoteTextButton&> clickCallback;
};

}  // namespace gorath
