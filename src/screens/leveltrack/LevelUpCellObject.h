#pragma once

#include <memory>
#include <string>

#include "gamedata/meta/LevelUpData.h"

namespace gorath {

class Sprite;

/// One row of the level track: a level, what it brings, and how far the player is from it.
struct LevelUpCellObject {
    /// The pictures of a row, which arrive after the row's item has been made.
    struct SpriteHolder {
        std::shared_ptr<Sprite> leftSprite;
        int leftSpriteDepth = 0;
        std::shared_ptr<Sprite> rightSprite;
        int rightSpriteDepth = 0;
        /// The centre picture.
        std::shared_ptr<Sprite> certerSprite;
        int certerSpriteDepth = 0;
    };

    /// The next level to reach, or the row of every level after the last.
    bool isCurrentLevel = false;
    bool isLevelPassed = false;
    LevelUpData level;
    std::string rewardTitle;
    std::string rewardName;
    /// Shared with the icon requests that fill it.
    std::shared_ptr<SpriteHolder> spriteHolder = std::make_shared<SpriteHolder>();
};

}  // namespace gorath
