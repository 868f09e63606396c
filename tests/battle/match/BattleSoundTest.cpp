/*
 * Checks which sounds are playing while a battle is paused and after it is left. Each test starts
 * a battle once the audio manager has loaded, then asks the manager's player which of its sources
 * are sounding.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "foundation/sound/AudioSourceData.h"
#include "foundation/sound/GorathAudioManager.h"
#include "foundation/sound/GorathAudioPlayer.h"
#include "foundation/sound/UnitAudioManager.h"
#include "support/game/BattleTest.h"

namespace gorath {
namespace {

class BattleSoundTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        manager->Load();
        // Loading takes several steps, and a sound asked for too early could be missed, so no test
        // starts before it is done.
        ASSERT_TRUE(StepUntil([this] { return manager->isDone; }));
    }

    // Clips are matched by address, so the argument has to be the manager's own object and not a
    // copy.
    bool IsSounding(const AudioClipData& definition) const {
        return std::ranges::any_of(manager->player->audioSourceList, [&](const auto& source) {
            return source->clipData == &definition && source->audioSource->isPlaying();
        });
    }

    Ref<GorathAudioManager> manager = GorathAudioManager::instance();
};

TEST_F(BattleSoundTest, TheMusicPlaysThroughAPauseAndTheRestComesBackAfterIt) {
    StartBattle();
    const CoreGameAudio& sounds = GorathAudioManager::GetCoreGameAudio();
    for (const bool pause : {true, false}) {
        session().Pause(pause);
        EXPECT_TRUE(IsSounding(sounds.battleMusic)) << pause;
        EXPECT_EQ(IsSounding(sounds.ambience), !pause);
    }
}

TEST_F(BattleSoundTest, NoUnitIsHeardOnceTheBattleIsLeft) {
    StartBattle();
    const int bomberID = UnitKind("Bomber").ID;
    const AudioClipData& fuse = GorathAudioManager::GetUnitAudio(bomberID).sustainWhileAlive;
    UnitAudioManager::PlayLoopSustain(bomberID, 0);
    // A second loop of the same kind, so that leaving has to silence both.
    UnitAudioManager::PlayLoopSustain(bomberID, 0.5f);
    Step(2);
    ASSERT_TRUE(IsSounding(fuse));

    session().Quit(false, nullptr);
    StepSeconds(2);
    EXPECT_FALSE(IsSounding(fuse));
}

}  // namespace
}  // namespace gorath
