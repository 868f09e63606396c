/*
 * Checks the path of a sound from its definition through the lookups and the player to an engine
 * source. `manager` loads the sets of definitions and `player` holds the sources, and `Sounding`
 * finds those playing a given definition. Loading takes several frames, so tests that need the
 * built-in sets wait in `Load`. `SoundPlayerTest` does without it and gives the player a library
 * of one clip.
 */
#include <gmock/gmock.h>

#include "battle/match/players/PlayerGameSettings.h"
#include "engine/audio/AudioSource.h"
#include "foundation/sound/AudioSourceData.h"
#include "foundation/sound/CoreGameAudioManager.h"
#include "foundation/sound/GorathAudio.h"
#include "foundation/sound/GorathAudioController.h"
#include "foundation/sound/GorathAudioLibrary.h"
#include "foundation/sound/GorathAudioManager.h"
#include "foundation/sound/UnitAudio.h"
#include "foundation/sound/UnitAudioManager.h"
#include "foundation/storage/SaveGame.h"
#include "gamedata/StaticDataManager.h"
#include "gamedata/heroes/GorathData.h"
#include "gamedata/units/UnitData.h"
#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

class SoundTest : public WorldTest {
protected:
    void Load() {
        manager->Load();
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(StepUntil([this] { return manager->isDone; }));
    }

    /// The engine sources that are sounding this definition.
    std::vector<Ref<AudioSource>> Sounding(const AudioClipData& definition) const {
        std::vector<Ref<AudioSource>> sources;
        for (const auto& source : player->audioSourceList) {
            // Definitions are told apart by address, so a copy with the same contents does not
            // match. A paused source is not counted either.
            if (source->clipData == &definition && source->audioSource->isPlaying()) {
                sources.push_back(source->audioSource);
            }
        }
        return sources;
    }

    // Must stay declared before `player`, which is initialized from it.
    Ref<GorathAudioManager> manager = GorathAudioManager::instance();
    Ref<GorathAudioPlayer> player = manager->player;
};

TEST_F(SoundTest, MissingDefinitionsEndTheLoadWithAnError) {
    overlays.emplace_back("audio/gorath_audio.json", std::nullopt);
    Load();
    // A failed load also counts as done. `error` is empty before an outcome, "" after success and
    // a message after failure.
    EXPECT_FALSE(manager->isLoading);
    ASSERT_TRUE(manager->error);
    EXPECT_NE(*manager->error, "");

    // Without definitions the lookups still answer, and playing what they return makes no sound.
    GorathAudioManager::GetMainMenuAudio().uiButtonMain.Play(0);
    UnitAudioManager::PlaySpawn(0, 0);
    Step();
    EXPECT_EQ(player->currentlyPlayingSources, 0);
    EXPECT_EQ(GorathAudioManager::GetSpellAudio(0), nullptr);
}

TEST_F(SoundTest, LookupsFindTheirSetByIdAndLoadingHappensOnce) {
    StaticDataManager::instance()->Init(StaticDataManager::ReadBuiltIn());
    EXPECT_EQ(manager->error, std::nullopt) << "no outcome before a load has finished";
    manager->Load();
    // Asking again during a load is harmless, as is the third call inside the helper below.
    manager->Load();
    EXPECT_EQ(manager->error, std::nullopt);
    Load();
    EXPECT_EQ(manager->error, "");
    manager->Load();
    EXPECT_FALSE(manager->isLoading) << "a finished load is not started again";

    EXPECT_EQ(GorathAudioManager::GetUnitAudio(2).unit.orbID, 2);
    EXPECT_EQ(GorathAudioManager::GetSpellAudio(6)->spell.orbID, 6);
    EXPECT_EQ(GorathAudioManager::GetSpellAudio(5), nullptr) << "no set for that spell";
    // An unknown unit gives a reference to an empty set, whereas an unknown spell gives null,
    // which callers must check.
    const UnitAudio& unknown = GorathAudioManager::GetUnitAudio(999);
    EXPECT_TRUE(unknown.abilities.empty());
    unknown.spawn.Play(0);
    AudioClipData().Play(0);
    Step();
    EXPECT_EQ(player->currentlyPlayingSources, 0) << "an empty set and a fresh definition";
}

/// Two looping definitions over a library of one clip.
class SoundPlayerTest : public SoundTest {
protected:
    SoundPlayerTest() {
        player->Init(Spawn<GorathAudioLibrary>());
        player->library->clips = {
            std::make_shared<AudioClip>(std::vector<std::int16_t>(100), 1, 100)};
        effect.clips = {{.libraryIndex = 0}};
        // Looping keeps a source busy until it is stopped, so the counts do not depend on the
        // clip's length.
        effect.looping = true;
        // Differs from `effect` only in its kind, and in its address, by which `Sounding`
        // separates them.
        music = effect;
        music.isMusic = true;
    }

    AudioClipData effect, music;
};

TEST_F(SoundPlayerTest, EffectsStopAtFortyButMusicFindsRoomOnce) {
    for (int i = 0; i < 45; ++i) effect.Play(0);
    music.Play(0);
    music.Play(0);
    // Five of the 45 effects are refused. Music still gets a source on top of the forty, but the
    // second request adds no other.
    EXPECT_EQ(Sounding(effect).size(), 40u);
    EXPECT_EQ(Sounding(music).size(), 1u);
}

TEST_F(SoundPlayerTest, ADelayedStartHoldsItsSourceAndCanBeCancelled) {
    effect.delay = music.delay = 0.5f;
    effect.Play(0);
    music.Play(0);
    Step();
    // Both sources are already taken during the delay, although nothing sounds yet.
    EXPECT_EQ(player->currentlyPlayingSources, 2);
    EXPECT_TRUE(Sounding(music).empty());
    // Stopped before its delay is over, the effect gives its source back and does not start later.
    effect.Stop(0, 0);
    StepSeconds(0.6);
    EXPECT_EQ(player->currentlyPlayingSources, 1);
    EXPECT_EQ(Sounding(music).size(), 1u);
}

TEST_F(SoundPlayerTest, AStopWaitsAndThenFades) {
    effect.Play(0);
    const Ref<AudioSource> source = Sounding(effect).at(0);
    // A fade of 2 seconds after a wait of 1. At 0.9 the volume is untouched, at 2.0 half the fade
    // is done, and at 3.1 the source has stopped.
    effect.Stop(2, 1);
    StepSeconds(0.9);
    EXPECT_EQ(source->volume, 1);
    StepSeconds(1.1);
    EXPECT_NEAR(source->volume, 0.5, 0.03);
    StepSeconds(1.1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SoundPlayerTest, APauseSparesMusicAndTheSwitchesMuteByKind) {
    SaveGame::LocalSettings().toggleMusic = false;
    effect.Play(0);
    music.Play(0);
    // Music that is switched off still plays, only muted.
    EXPECT_TRUE(Sounding(music).at(0)->mute);
    EXPECT_FALSE(Sounding(effect).at(0)->mute);

    player->PauseAll(true);
    EXPECT_EQ(Sounding(music).size(), 1u);
    EXPECT_TRUE(Sounding(effect).empty());
    player->ResumeAll();
    EXPECT_EQ(Sounding(effect).size(), 1u);
}

TEST_F(SoundPlayerTest, ABattleSoundPlaysOnceAFrame) {
    for (int frame = 0; frame < 2; ++frame) {
        CoreGameAudioManager::Play(effect);
        CoreGameAudioManager::Play(effect);
        Step();
    }
    // One source for each of the two frames, though every frame asks twice.
    EXPECT_EQ(Sounding(effect).size(), 2u);
}

TEST_F(SoundPlayerTest, AUnitsLoopWaitsForItsTimeAndNeverOutlivesTheUnit) {
    manager->audioData.units = {std::make_shared<UnitAudio>()};
    // Refers to the manager's own copy, because that is the address `Sounding` has to match.
    const AudioClipData& loop = manager->audioData.units[0]->sustainWhileAlive = effect;

    UnitAudioManager::PlayLoopSustain(0, 0.2f);
    StepSeconds(0.1);
    EXPECT_TRUE(Sounding(loop).empty());
    StepSeconds(0.2);
    EXPECT_EQ(Sounding(loop).size(), 1u);

    UnitAudioManager::PlayLoopSustain(0, 0.2f);
    // The second start is still waiting out its 0.2 seconds when the stop comes. It must be
    // cancelled too, or the loop would begin after the unit is gone.
    UnitAudioManager::StopSustainLoop(0, 0.1f, 0);
    StepSeconds(1);
    EXPECT_TRUE(Sounding(loop).empty());
}

TEST_F(SoundTest, AHeroSpeaksFromItsOwnSideUnlessItIsADevelopers) {
    StaticDataManager::instance()->Init(StaticDataManager::ReadBuiltIn());
    Load();
    const Ref<GorathAudioController> hero = Spawn<GorathAudioController>();
    hero->Init(5);
    EXPECT_FALSE(hero->isInitialized);
    EXPECT_EQ(hero->GetPan(), 1);

    PlayerGameSettings opponent;
    opponent.gorathID = 2;
    hero->Init(opponent);
    hero->TriggerAudio(GorathState::Idle);
    hero->TriggerAudio(GorathState::ManaPotion);
    Step();
    // Of the two triggers one source remains, that of the mana potion.
    EXPECT_EQ(player->currentlyPlayingSources, 1);
    EXPECT_EQ(Sounding(GorathAudioManager::GetGorathAudio(2).manaPotion).at(0)->panStereo, 0.8f);
}

TEST(SoundSetBinding, BindsTheRecordAndKeepsAbilitySoundsByPosition) {
    GorathData hero;
    hero.ID = 7;
    GorathAudio voice;
    voice.SetGorath(hero);
    EXPECT_EQ(voice.gorath.gorathID, 7);
    // The record is kept by address, so it must outlive the voice bound to it.
    EXPECT_EQ(voice.gorath.gorathData, &hero);

    UnitData unit;
    unit.unitAbilities.resize(1);
    UnitAudio sounds;
    sounds.SyncAbilities(unit);
    sounds.abilities[0].volume = 0.5f;
    // Growing from 1 to 3 keeps the first entry's volume and adds fresh ones; shrinking to 2 then
    // drops the last.
    unit.unitAbilities.resize(3);
    sounds.SyncAbilities(unit);
    ASSERT_EQ(sounds.abilities.size(), 3u);
    EXPECT_EQ(sounds.abilities[0].volume, 0.5f);
    EXPECT_TRUE(sounds.abilities[2]);
    unit.unitAbilities.resize(2);
    sounds.SyncAbilities(unit);
    EXPECT_EQ(sounds.abilities.size(), 2u);
}

}  // namespace
}  // namespace gorath
