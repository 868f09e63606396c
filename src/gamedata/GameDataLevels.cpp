/*
 * Works out levels, their bounds and the movement of the level bar from experience. The normal
 * track is a list of thresholds in total experience; the paragon track repeats one step without
 * end and counts its own experience. In a player's record experienceNeeded is what the player has,
 * in a bound it is the threshold. HasReachedMaxNormalLevels decides which track counts, and
 * Advance spends payouts on it, changing the caller's levels.
 */
#include "gamedata/GameData.h"

#include "base/math/Vector2.h"
#include "gamedata/meta/LevelUpData.h"
#include "gamedata/meta/MetaConstants.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ranges>
#include <vector>

namespace gorath {

namespace {

constexpr auto normal = ExperienceType::Normal;
constexpr auto paragon = ExperienceType::Paragon;

/// Where the player's paragon level starts, or the one `ahead` of it.
LevelUpData ParagonBound(const LevelUpData& paragons, const PlayerLevels& levels, int ahead) {
    const std::int64_t experience = levels.at(paragon).experienceNeeded;
    const std::int64_t step = paragons.experienceNeeded;
    // With 2500 experience and a step of 1000 the bounds are 2000 and, one ahead, 3000. A step of
    // 0 would divide by zero, so both bounds become 0. The 64-bit sum cannot overflow near the
    // limit of int.
    const std::int64_t bound = step == 0 ? 0 : experience - experience % step + ahead * step;
    using Limits = std::numeric_limits<int>;
    const auto clamped =
        static_cast<int>(std::clamp<std::int64_t>(bound, Limits::min(), Limits::max()));
    return {LevelUpData::paragonLevel, clamped, paragons.rewards};
}

/// `points` as a part of a level that spans `span`; 0 for a level that spans nothing.
float PartOf(std::int64_t points, std::int64_t span) {
    return span > 0 ? static_cast<float>(points) / static_cast<float>(span) : 0;
}

float Progress(std::int64_t experience, std::int64_t lower, std::int64_t upper) {
    // Only the fraction is kept, so 150 between 100 and 200 gives 0.5, and a level filled exactly
    // gives 0.
    const float levels = PartOf(experience - lower, upper - lower);
    return levels - std::trunc(levels);
}

/// Spends one payout, level by level, and tells how the bar moves.
Vector2 Advance(const GameData& model, PlayerLevels& levels, std::int64_t payout) {
    const float start = Progress(model.GetCurrentLevel(levels).experienceNeeded,
                                 model.GetLowerBoundLevel(levels).experienceNeeded,
                                 model.GetUpperBoundLevel(levels).experienceNeeded);
    float end = start;
    while (payout > 0) {
        // The track is chosen anew on each pass, so a payout that completes the last normal level
        // spills into paragon. With thresholds 0, 100 and 300, a paragon step of 1000 and 50
        // experience, a payout of 300 fills two levels with 250 and puts 50 into paragon: the bar
        // goes from 0.5 to 2.05.
        LevelUpData& current =
            levels.at(model.HasReachedMaxNormalLevels(levels) ? paragon : normal);
        const LevelUpData next = model.GetUpperBoundLevel(levels);
        const std::int64_t lower = model.GetLowerBoundLevel(levels).experienceNeeded;
        const std::int64_t span = next.experienceNeeded - lower;
        const std::int64_t missing = std::int64_t{next.experienceNeeded} - current.experienceNeeded;
        // A level that takes no experience would be passed for ever.
        if (span <= 0 || missing <= 0) break;

        if (payout < missing) {
            // The sum stays below the next threshold, so it fits an int.
            current.experienceNeeded += static_cast<int>(payout);
            end += PartOf(payout, span);
            break;
        }
        end += 1 - PartOf(current.experienceNeeded - lower, span);
        payout -= missing;
        // Takes over level, rewards and threshold together, leaving the player exactly at the
        // start of the new level.
        current = next;
    }
    return {start, end};
}

}  // namespace

// Searches from the top, so the thresholds must rise along the list. With 0, 100 and 300, an xp of
// 150 gives level 2, and the record keeps 150 rather than the threshold. Below the first threshold
// it is level 1 without rewards.
LevelUpData GameData::GetLevelFromXp(ExperienceType type, int xp) const {
    if (type == paragon) return {LevelUpData::paragonLevel, xp, Paragons->rewards};
    for (const LevelUpData& level : Levels | std::views::reverse) {
        if (level.experienceNeeded <= xp) return {level.level, xp, level.rewards};
    }
    return {1, xp, {}};
}

PlayerLevels GameData::GetLevelsFromXp(int experience, int paragonExperience) const {
    return {{normal, GetLevelFromXp(normal, experience)},
            {paragon, GetLevelFromXp(paragon, paragonExperience)}};
}

bool GameData::HasReachedMaxNormalLevels(const PlayerLevels& levels) const {
    const LevelUpData& reached = levels.at(normal);
    // Emptiness must be tested first, since `back()` needs an entry; a model without normal levels
    // puts everyone on paragon.
    return Levels.empty() || reached.level >= Levels.back().level ||
           reached.experienceNeeded >= Levels.back().experienceNeeded;
}

// The reference points into `levels`, so it must not outlive them.
const LevelUpData& GameData::GetCurrentLevel(const PlayerLevels& levels) const {
    return levels.at(HasReachedMaxNormalLevels(levels) ? paragon : normal);
}

LevelUpData GameData::GetLowerBoundLevel(const PlayerLevels& levels) const {
    if (!HasReachedMaxNormalLevels(levels)) {
        const LevelUpData& reached = levels.at(normal);
        for (const LevelUpData& level : Levels) {
            if (level.level == reached.level && level.experienceNeeded <= reached.experienceNeeded)
                return level;
        }
    }
    return ParagonBound(Paragons, levels, 0);
}

LevelUpData GameData::GetUpperBoundLevel(const PlayerLevels& levels) const {
    const LevelUpData& reached = levels.at(normal);
    for (const LevelUpData& level : Levels) {
        const bool isNext = level.level == std::int64_t{reached.level} + 1;
        if (isNext && level.experienceNeeded > reached.experienceNeeded) return level;
    }
    return ParagonBound(Paragons, levels, 1);
}

float GameData::GetCurrentlevelProgress(const PlayerLevels& levels) const {
    const LevelUpData lower = GetLowerBoundLevel(levels);
    const LevelUpData upper = GetUpperBoundLevel(levels);
    if (upper.level != LevelUpData::paragonLevel) {
        return Progress(levels.at(normal).experienceNeeded, lower.experienceNeeded,
                        upper.experienceNeeded);
    }
    // The lower bound is a normal level only on a track whose numbers leave a gap.
    const std::int64_t offset =
        lower.level == LevelUpData::paragonLevel ? 0 : Levels.back().experienceNeeded;
    // A normal lower bound came out of Levels, so `back()` has an entry whenever the offset reads
    // it.
    return Progress(levels.at(paragon).experienceNeeded, lower.experienceNeeded,
                    upper.experienceNeeded + offset);
}

// Each payout starts from where the one before left `levels`. Payouts of zero or less add no
// sequence, so positions in the result need not match those in `payouts`.
std::vector<Vector2> GameData::GenerateLevelUpProgressSequences(
    PlayerLevels& levels, const std::vector<int>& payouts) const {
    std::vector<Vector2> sequences;
    for (const int payout : payouts) {
        if (payout > 0) sequences.push_back(Advance(*this, levels, payout));
    }
    return sequences;
}

}  // namespace gorath
