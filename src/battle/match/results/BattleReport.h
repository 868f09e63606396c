#pragma once

#include <string>
#include <vector>

namespace gorath {

struct BattleEvent {
    std::string eventName;
    std::string total;
};

/// A match summed up for analytics, as a flat list of named texts.
struct BattleReport {
    std::vector<BattleEvent> events;
};

}  // namespace gorath
