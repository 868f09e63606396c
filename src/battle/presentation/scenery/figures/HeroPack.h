#pragma once

#include <memory>
#include <string>
#include <utility>

#include "base/Ref.h"

namespace gorath {

class GameObject;
class Texture;
class Transform;

/// What the scenery takes from one hero's content pack.
class HeroPack {
public:
    explicit HeroPack(std::string referenceName) : hero(std::move(referenceName)) {}
    /// Throws for an id that no hero has.
    static HeroPack Of(int gorathID);

    /// Both make a copy at the origin of `parent`. A hero that the pack lacks is logged and left
    /// out (null); a missing island throws.
    Ref<GameObject> CreateHero(Transform& parent) const;
    Ref<GameObject> CreateIsland(Transform& parent) const;
    /// Null when there is none. Dots in the path do not count.
    std::shared_ptr<Texture> FindTexture(std::string path) const;

private:
    /// Null when the pack has none.
    Ref<GameObject> Create(const std::string& assetName, Transform& parent) const;
    std::string MissingText(const std::string& assetName) const;

    std::string hero;
};

}  // namespace gorath
