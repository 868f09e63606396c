#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace gorath {

class GorathAnimationController;
struct GorathData;
class Image;
class Sprite;
class Text;

/// Presents one side's hero in the lobby: its model, portrait, name and description.
class DevHeroStand : public Component {
public:
    static void Describe(Fields<DevHeroStand>& fields);

    /// Costs nothing while the choice stays the same.
    void Show(const GorathData& hero, int skinIndex);

private:
    void ShowHero(const GorathData& hero);

    Ref<Transform> modelParent;
    Ref<Image> portrait;
    /// For the developers' hero, which has no art of its own.
    std::shared_ptr<Sprite> standInPortrait;
    Ref<Text> title;
    Ref<Text> description;

    Ref<GorathAnimationController> model;
    const GorathData* shownHero = nullptr;
    int shownSkin = 0;
};

}  // namespace gorath
