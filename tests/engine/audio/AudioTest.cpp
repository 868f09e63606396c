/*
 * Follows sounds in two ways: by letting time pass and asking the source whether it still plays,
 * and by mixing blocks and looking at their last frame. The clips are made in memory with simple
 * shapes, so a level tells the position in the clip. The last test parses a wave file written out
 * byte by byte.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Time.h"
#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

constexpr int frequency = 1000;

/// One second that rises from silence to half of full scale, or stays there.
std::shared_ptr<AudioClip> Second(bool rises = false) {
    // 16384 is half of the 32768 that a 16-bit sample has as full scale. In a rising clip the
    // level is therefore half of the position: 0.1 at 0.2 seconds.
    std::vector<std::int16_t> samples(frequency, 16384);
    for (int i = 0; rises && i < frequency; ++i) samples[i] = std::int16_t(16384 * i / frequency);
    return std::make_shared<AudioClip>(samples, 1, frequency);
}

class AudioTest : public WorldTest {
protected:
    /// The last left and right of the next tenth of a second.
    Vector2 Hear() {
        // Left and right alternate, so 100 frames need 200 values. Only the last pair is returned,
        // by when a gradual change of volume within the block can have settled.
        std::vector<float> block(frequency / 10 * 2);
        mixer.SetVoices(AudioSource::Voices());
        mixer.Mix(block);
        return {block[block.size() - 2], block.back()};
    }

    Ref<AudioSource> source = Spawn<AudioSource>();
    Mixer mixer{frequency};
};

TEST_F(AudioTest, PlayingFollowsRealTimePitchAndPauses) {
    Time::SetTimeScale(0);
    source->clip = Second();
    source->pitch = 2;
    source->Play();
    // At pitch 2 the clip lasts half a second. 0.3 seconds before the pause and 0.1 after it leave
    // 0.1, so the next 0.2 run past the end, while the 5 seconds of pause do not count.
    StepSeconds(0.3);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    StepSeconds(5);
    source->UnPause();
    StepSeconds(0.1);
    EXPECT_TRUE(source->isPlaying());
    StepSeconds(0.2);
    EXPECT_FALSE(source->isPlaying());

    source->loop = true;
    source->Play();
    StepSeconds(5);
    EXPECT_TRUE(source->isPlaying());
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, TheMixFollowsTheSource) {
    source->clip = Second(true);
    source->pitch = 2;
    source->loop = true;
    source->Play();
    // Each block uses 0.2 seconds of the clip, which adds 0.1 to the level. The muted block moves
    // on unheard, so the third one ends at 0.3.
    EXPECT_NEAR(Hear().x, 0.1, 0.01);

    source->mute = true;
    EXPECT_NEAR(Hear().x, 0, 0.01);
    source->mute = false;
    source->panStereo = 1;
    const Vector2 panned = Hear();
    EXPECT_NEAR(panned.x, 0, 0.01);
    EXPECT_NEAR(panned.y, 0.3, 0.01);

    source->Pause();
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(Hear().y, 0, 0.01);
    source->UnPause();
    // 0.5 is the end of the clip, two blocks beyond 0.3: the three paused blocks together moved
    // the sound by just one. The next block starts the loop again.
    EXPECT_NEAR(Hear().y, 0.5, 0.01);
    EXPECT_NEAR(Hear().y, 0.1, 0.01);
    source->Stop();
    EXPECT_NEAR(Hear().y, 0, 0.01);
}

TEST_F(AudioTest, ACrowdOfSoundsDoesNotClipAndEnds) {
    for (int i = 0; i < 64; ++i) {
        source = Spawn<AudioSource>();
        source->clip = Second();
        source->Play();
    }
    // 64 voices at 0.5 add up to 32, which the mixer has to bring below full scale. Ten blocks are
    // the whole second, after which nothing may linger.
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(Hear().x, 0.95, 0.05);
    EXPECT_EQ(Hear(), Vector2::zero);
}

TEST_F(AudioTest, AWaveFileIsReadPastOtherChunksAndABrokenOneIsRefused) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the zero bytes, at which a plain C string would end. The note chunk has
    // one byte of content and one of padding, since chunks start at even offsets; a reader that
    // forgets the padding misses fmt.
    const ByteView file = AsBytes(
        "RIFF\0\0\0\0WAVE"
        "note\1\0\0\0x\0"
        "fmt \x10\0\0\0\1\0\2\0\x44\xAC\0\0\0\0\0\0\4\0\x10\0"
        "data\4\0\0\0\1\0\xFF\xFF"sv);
    const auto clip = AudioClip::Parse(file);
    EXPECT_EQ(clip->frequency, 44100);
    EXPECT_EQ(clip->frameCount(), 1u);
    EXPECT_EQ(clip->samples(), (std::vector<std::int16_t>{1, -1}));
    // Cuts the file at each length that ends before the header of the data chunk is complete.
    for (std::size_t size = 0; size < file.size() - 4; ++size) {
        EXPECT_THROW(AudioClip::Parse(file.first(size)), std::invalid_argument) << size;
    }
}

}  // namespace
}  // namespace gorath
