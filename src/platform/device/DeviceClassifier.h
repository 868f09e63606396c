#pragma once

#include <vector>

#include "base/reflect/Enum.h"

/// Rates the hardware as the year in which a phone of its power was current.
namespace gorath::DeviceClassifier {

GORATH_NAMED_ENUM(EYear, Unknown, Y2008 = 2008, Y2009, Y2010, Y2011, Y2012, Y2013, Y2014);

/// The facts to go by, as a set of bits.
GORATH_NAMED_ENUM(EFlag, ClockSpeed = 1, NumCores = 2, Ram = 4, GpuMem = 8, Display = 16,
                  All = 0x7FFFFFFF);

constexpr EFlag operator|(EFlag a, EFlag b) {
    return static_cast<EFlag>(static_cast<int>(a) | static_cast<int>(b));
}

/// The average of the years that are known.
EYear Categorize(EFlag flag = EFlag::All);
std::vector<EYear> GetYears(EFlag flag);

EYear GetClockSpeedYear();
EYear GetNumCoresYear();
EYear GetRamYear();
EYear GetGpuMemoryYear();
EYear GetResolutionYear();

}  // namespace gorath::DeviceClassifier
