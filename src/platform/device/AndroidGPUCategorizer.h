#pragma once

#include <string>

#include "base/Action.h"
#include "base/OrderedMap.h"
#include "base/reflect/Enum.h"

namespace gorath {

GORATH_NAMED_ENUM(GPUCategory, Unknown, VeryLow, Low, Medium, High, Extreme);

/// The least score of each category.
struct CategoryThresholds {
    float low = 0, medium = 0, high = 0, extreme = 0;
};

}  // namespace gorath

/// Rates a phone's graphics chip by looking its name up in a table of scores.
namespace gorath::AndroidGPUCategorizer {

using Scores = OrderedMap<std::string, int>;
/// Given the name of a chip that the table does not know.
using UknownGPUHandler = Action<std::string>;

inline constexpr const char* GPU_SCORES_PATH = "Vexlo/Performance/AndroidGPUScores";

void Initialize(CategoryThresholds thresholds, const UknownGPUHandler& unknownGPUHandler = {});
GPUCategory gpuCategory();
void SetGpuCategory(GPUCategory category);
std::string gpuInfo();

Scores LoadGPUScores();
/// By the longest key that occurs in the trimmed name. `Unknown` anywhere but on Android.
GPUCategory GetCategory(const Scores& gpuToScore, CategoryThresholds thresholds,
                        const UknownGPUHandler& unknownGPUHandler = {});
GPUCategory GetCategoryFromScore(int score, CategoryThresholds thresholds);
/// The chip's name in lower-case letters and digits only.
std::string GetTrimmedGPUName();

}  // namespace gorath::AndroidGPUCategorizer
