#pragma once

#include <memory>
#include <vector>

#include "foundation/sound/CoreGameAudio.h"
#include "foundation/sound/GorathAudio.h"
#include "foundation/sound/MainMenuAudio.h"
#include "foundation/sound/SpellAudio.h"
#include "foundation/sound/UnitAudio.h"

namespace gorath {

/// The document of all sound definitions. Of the menu and battle sets only the first counts.
struct StaticGameAudioData {
    static void Describe(Fields<StaticGameAudioData>& fields);

    std::vector<std::shared_ptr<MainMenuAudio>> mainMenu{std::make_shared<MainMenuAudio>()};
    std::vector<std::shared_ptr<GorathAudio>> goraths;
    std::vector<std::shared_ptr<UnitAudio>> units;
    std::vector<std::shared_ptr<SpellAudio>> spells;
    std::vector<std::shared_ptr<CoreGameAudio>> coreGame{std::make_shared<CoreGameAudio>()};
};

}  // namespace gorath
