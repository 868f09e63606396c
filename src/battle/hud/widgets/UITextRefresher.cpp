/*
 * Gathers the texts below its object and marks them dirty whenever the glyph atlas reports a
 * rebuild.
 */
#include "battle/hud/widgets/UITextRefresher.h"

#include <utility>

#include "base/reflect/Fields.h"
#include "engine/canvas/Text.h"
#include "engine/ui/GlyphAtlas.h"

namespace gorath {

GORATH_REGISTER(UITextRefresher);

void UITextRefresher::Init() {
    texts = GetComponentsInChildren<Text>(true);
    // A repeated Init gathers the texts afresh but must not connect a second time.
    if (std::exchange(isInited, true)) return;
    GlyphAtlas::current().rebuilt.Connect(this, [this] {
        // Null entries go first, since the loop dereferences what is left.
        std::erase(texts, nullptr);
        for (const auto& text : texts) text->MarkDirty();
    });
}

void UITextRefresher::Add(Text* text) {
    if (isInited) texts.emplace_back(text);
}

void UITextRefresher::Remove(Text* text) {
    std::erase(texts, text);
}

}  // namespace gorath
