/*
 * Sorts an Android graphics chip into a category in three steps: the score table is read from a
 * resource, the cleaned chip name is matched against its keys, and the score found is compared
 * with the thresholds. Initialize runs them all, and the score and category stay in one Rating
 * held by the World, which gpuCategory and gpuInfo read.
 */
#include "platform/device/AndroidGPUCategorizer.h"

#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "foundation/SafeInvoke.h"
#include "platform/sdk/Platform.h"
#include "platform/sdk/SystemInfo.h"

namespace gorath::AndroidGPUCategorizer {
namespace {

struct Rating {
    int _gpuScore = 0;
    GPUCategory category = GPUCategory::Unknown;
};

const std::string& ChipName() {
    return SystemInfo::current().graphicsDeviceName;
}

}  // namespace

void Initialize(CategoryThresholds thresholds, const UknownGPUHandler& unknownGPUHandler) {
    SetGpuCategory(GetCategory(LoadGPUScores(), thresholds, unknownGPUHandler));
}

GPUCategory gpuCategory() {
    return World::Get<Rating>().category;
}

void SetGpuCategory(GPUCategory category) {
    // Leaves the score alone, so after a manual override gpuInfo may show a score from another
    // category.
    World::Get<Rating>().category = category;
}

std::string gpuInfo() {
    return Format("{0} Category: {1} Score: {2}", ChipName(), EnumName(gpuCategory()),
                  World::Get<Rating>()._gpuScore);
}

Scores LoadGPUScores() {
    Scores scores;
    const auto table = Resources::Load<TextAsset>(GPU_SCORES_PATH);
    // Without the table the scores are empty, and on Android each chip then counts as unknown.
    if (!table) return scores;
    for (const std::string& line : Str::Split(table->text, "\n")) {
        if (Str::IsBlank(line) || Str::Trim(line).starts_with('#')) continue;
        const std::vector<std::string> parts = Str::Split(line, " ");
        // A line needs a key, one space and a whole number; at() throws if the second part is
        // absent. Keys are not normalised, so they must already be lower-case letters and digits
        // to match a trimmed name.
        scores[parts.at(0)] = Parse<int>(parts.at(1));
    }
    return scores;
}

GPUCategory GetCategory(const Scores& gpuToScore, CategoryThresholds thresholds,
                        const UknownGPUHandler& unknownGPUHandler) {
    if (Platform::current() != RuntimePlatform::Android) return GPUCategory::Unknown;
    const std::string name = GetTrimmedGPUName();
    std::size_t longest = 0;
    for (const auto& [key, score] : gpuToScore) {
        // The longest key wins whatever the table's order: for "adreno330", the key "adreno330"
        // beats "adreno3". Among equal lengths the first stays, and an empty key never matches.
        if (key.size() <= longest || !Str::Contains(name, key)) continue;
        longest = key.size();
        World::Get<Rating>()._gpuScore = score;
    }
    if (longest > 0) return GetCategoryFromScore(World::Get<Rating>()._gpuScore, thresholds);
    SafeInvoke(unknownGPUHandler, ChipName());
    return GPUCategory::Unknown;
}

GPUCategory GetCategoryFromScore(int score, CategoryThresholds thresholds) {
    const auto value = static_cast<float>(score);
    // A score equal to a threshold belongs to the category above it: with low 10 and medium 20, 9
    // is VeryLow and 10 is Low. The thresholds must ascend for this chain to work.
    if (value < thresholds.low) return GPUCategory::VeryLow;
    if (value < thresholds.medium) return GPUCategory::Low;
    if (value < thresholds.high) return GPUCategory::Medium;
    return value < thresholds.extreme ? GPUCategory::High : GPUCategory::Extreme;
}

std::string GetTrimmedGPUName() {
    // The mark has to go before the brackets are stripped, or its letters would stay: "Adreno (TM)
    // 330" becomes "adreno330", not "adrenotm330".
    std::string name = Str::Replace(Str::ToLower(ChipName()), "(tm)", "");
    std::erase_if(name, [](char c) { return (c < 'a' || c > 'z') && (c < '0' || c > '9'); });
    return name;
}

}  // namespace gorath::AndroidGPUCategorizer
