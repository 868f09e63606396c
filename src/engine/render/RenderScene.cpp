/*
 * Keeps the drawables of a scene and has them submit themselves to a camera's list. Add takes each
 * one in just once, guarded by its isListed flag. Destroyed ones read as null until DropDestroyed
 * sweeps them out.
 */
#include "engine/render/RenderScene.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace gorath {

RenderScene& RenderScene::current() {
    return World::Get<RenderScene>();
}

void RenderScene::Add(Drawable& drawable) {
    if (drawable.isListed) return;
    drawable.isListed = true;
    // A world that is never drawn would otherwise keep every drawable that it ever had.
    if (drawables.size() == drawables.capacity()) {
        DropDestroyed();
        // If 90 of 100 are left, this makes room for 180, so sweeps stay rare.
        drawables.reserve(drawables.size() * 2);
    }
    drawables.emplace_back(&drawable);
}

void RenderScene::Collect(DrawList& list) {
    collecting(list);
    DropDestroyed();
    // Goes by index because a Submit that adds drawables may move the vector's storage.
    for (std::size_t i = 0; i < drawables.size(); ++i) {
        Drawable* drawable = drawables[i];
        if (!drawable || !drawable->isActiveAndEnabled()) continue;
        if (!list.camera().Sees(drawable->gameObject()->layer())) continue;
        RunGuarded(drawable, [&] { drawable->Submit(list); });
    }
}

void RenderScene::DropDestroyed() {
    std::erase(drawables, nullptr);
}

}  // namespace gorath
