/*
 * Bakes sound recipes and pieces of music into WAV files. Both kinds are mixed from layers and
 * then pass through Master, which takes the mix over and finishes it. A recipe gives one file for
 * each name that ClipsOfRecipe returns, and the number of names also decides how far the variants
 * spread in pitch. Music instead takes its length from its chords.
 */
#include "bake/sound/Recipes.h"

#include "bake/Job.h"
#include "bake/sound/Layer.h"
#include "bake/sound/Mastering.h"
#include "bake/sound/Mixer.h"

namespace gorath::bake {
namespace {

using namespace sound;

/// Semitones between neighbouring variants of a sound.
constexpr float variantSpacing = 0.9f;

Instruments LoadInstruments(Job& job) {
    return ReadInstruments(job.ReadYaml("audio/instruments.yaml"));
}

/// `loopSeconds` is zero for a sound that plays once.
std::string Master(Channels mix, const Node& recipe, float loopSeconds) {
    const bool looping = loopSeconds > 0;
    RemoveRumble(mix);
    if (const float amount = ReadNumber(recipe, "reverb", 0, 0, 2); amount > 0) {
        AddReverb(mix, amount, ReadNumber(recipe, "room", 0.9f, 0.1f, 10));
    }
    // Comes after the reverb, so that the added tail is folded in too.
    if (looping) FoldIntoLoop(mix, SampleCount(loopSeconds));
    if (!SetLoudness(mix, ReadNumber(recipe, "loudness", -15, -40, -6))) recipe.Fail("is silent");
    Limit(mix, looping);
    // A loop keeps its silence, since its length has to stay whole bars or the stated loop time.
    if (!looping) TrimSilence(mix);
    return EncodeWav(mix);
}

void BakeRecipe(Job& job, const std::string& path, const Node& recipe,
                const Instruments& instruments) {
    recipe.AllowOnly("layers variants loop reverb room loudness");
    const std::vector<Layer> layers = ReadLayers(recipe.At("layers"), instruments);
    const float loopSeconds = ReadNumber(recipe, "loop", 0, 0.05f, 60);
    const std::vector<std::string> clips = ClipsOfRecipe(path, recipe);
    for (std::uint32_t i = 0; i < clips.size(); ++i) {
        // Centred on zero: three clips get -1, 0 and 1, hence -0.9, 0 and 0.9 semitones, and a
        // single clip stays at its written pitch.
        const float offset = static_cast<float>(i) - static_cast<float>(clips.size() - 1) / 2;
        Channels mix = Mix(layers, 1, FromSemitones(offset * variantSpacing), i + 1);
        job.Write(clips[i] + ".wav", Master(std::move(mix), recipe, loopSeconds));
    }
}

}  // namespace

void BakeSoundBank(Job& job) {
    const Instruments instruments = LoadInstruments(job);
    const Node bank = job.ReadYaml(job.source());
    for (const auto& [name, recipe] : bank.AsMap()) {
        BakeRecipe(job, job.stem() + "/" + name, recipe, instruments);
    }
}

void BakeMusic(Job& job) {
    const Instruments instruments = LoadInstruments(job);
    const Node piece = job.ReadYaml(job.source());
    piece.AllowOnly("tempo beats chords tracks reverb room loudness");
    const float beatSeconds = 60 / ReadNumber(piece, "tempo", 120, 30, 300);
    // At tempo 120 a beat lasts 0.5 seconds, so four beats make a bar of 2 seconds.
    const Score score{beatSeconds * ReadNumber(piece, "beats", 4, 1, 16),
                      ReadChords(piece.At("chords"))};
    Channels mix = Mix(ReadLayers(piece.At("tracks"), instruments, &score), 2, 1, 1);
    // One bar to a chord: four bars of 2 seconds loop after 8. ReadChords refuses an empty list,
    // so this is above zero and Master treats the music as a loop.
    const float seconds = score.barSeconds * static_cast<float>(score.chords.size());
    job.Write(job.stem() + ".wav", Master(std::move(mix), piece, seconds));
}

std::vector<std::string> ClipsOfRecipe(const std::string& path, const Node& recipe) {
    const auto variants = static_cast<int>(ReadNumber(recipe, "variants", 1, 1, 8));
    if (variants == 1) return {path};
    std::vector<std::string> clips;
    for (int i = 1; i <= variants; ++i) clips.push_back(path + "_" + std::to_string(i));
    return clips;
}

}  // namespace gorath::bake
