/*
 * Shows a sprite that is assigned directly or looked up by name in a sheet. `Fill` records the
 * sprite and shape it built from, and `HasChanged` compares them with the present fields, so plain
 * assignments are noticed at the next drawing.
 */
#include "engine/widgets/SpriteWidget.h"

#include "base/Log.h"
#include "base/reflect/Fields.h"
#include "engine/render/Sprite.h"

namespace gorath {

void SpriteWidget::Describe(Fields<SpriteWidget>& fields) {
    fields.Base<Widget>();
    fields.Add("sprite", &SpriteWidget::sprite);
    fields.Add("atlas", &SpriteWidget::atlas);
    fields.Add("type", &SpriteWidget::type);
    fields.Add("fillDirection", &SpriteWidget::fillDirection);
    fields.Add("fillAmount", &SpriteWidget::fillAmount);
}
GORATH_REGISTER(SpriteWidget);

std::string SpriteWidget::spriteName() const {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path is the
    // name.
    return sprite ? sprite->path.substr(sprite->path.rfind('/') + 1) : std::string();
}

void SpriteWidget::SetSpriteName(std::string_view name) {
    sprite = nullptr;
    if (name.empty()) return;
    // With atlas "ui/icons", "coin" loads "ui/icons/coin", while "other/coin" is taken as it
    // stands.
    const bool isWholePath = atlas.empty() || name.find('/') != std::string_view::npos;
    const std::string path = (isWholePath ? "" : atlas + "/") + std::string(name);
    sprite = Asset::Load<Sprite>(path);
    if (!sprite) Log::Error(gameObject()->path() + ": no sprite \"" + path + "\"");
}

void SpriteWidget::OnFieldsChanged() {
    Widget::OnFieldsChanged();
    // An atlas that was set explicitly wins over the sprite's own folder.
    if (!atlas.empty() || !sprite) return;
    if (const std::size_t slash = sprite->path.rfind('/'); slash != std::string::npos) {
        atlas = sprite->path.substr(0, slash);
    }
}

const Texture* SpriteWidget::texture() const {
    return sprite ? sprite->texture().get() : nullptr;
}

bool SpriteWidget::HasChanged(Rect, float) {
    // `builtSprite` shares ownership, so a new sprite cannot turn up at the old one's address and
    // pass for it.
    return sprite != builtSprite || shape() != builtShape;
}

void SpriteWidget::Fill(VertexList& vertices, Rect area, float) {
    builtSprite = sprite;
    builtShape = shape();
    if (sprite || solid) AddImage(vertices, area, Picture::Of(sprite.get()), builtShape, color);
}

Widget::Size SpriteWidget::naturalSize() const {
    if (!sprite) return givenSize;
    return {Math::RoundToInt(sprite->size().x), Math::RoundToInt(sprite->size().y)};
}

}  // namespace gorath
