#pragma once

#include "base/reflect/Fields.h"
#include "battle/simulation/stats/DestructibleStatType.h"

#include <string>
#include <vector>

namespace gorath {

enum class StatValueType { Integer, FloatingPoint };

/// What one level does to one stat.
struct UnitLevelData {
    static void Describe(Fields<UnitLevelData>& fields);

    /// How the menus print the stat.
    StatValueType GetStatValueType() const;

    DestructibleStatType statType = DestructibleStatType::Health;
    float statValue = 0;
    StatBlendMode blendMode = StatBlendMode::Add;
};

/// One upgrade level of an ancient unit.
struct UnitLevel {
    static void Describe(Fields<UnitLevel>& fields);

    /// Null when the level leaves that stat alone.
    const UnitLevelData* GetLevelData(DestructibleStatType statType) const;

    int levelIndex = 0;
    /// The menus present the second entry as the level's speciality. It starts empty, where a
    /// slot without a record would change no lookup either.
    std::vector<UnitLevelData> statData;
    std::string name;
    /// Whether the editor shows the level unfolded; not stored.
    bool foldout = false;
};

}  // namespace gorath
