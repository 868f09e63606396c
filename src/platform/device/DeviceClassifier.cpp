/*
 * Turns each hardware fact into a year by finding its value in a list of yearly limits, then
 * averages the years that could be determined. Categorize gathers them through GetYears, which
 * calls the functions in the facts table whose bits are set.
 */
#include "platform/device/DeviceClassifier.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "base/math/Math.h"
#include "engine/render/Screen.h"
#include "platform/device/QVDeviceUtility.h"

namespace gorath::DeviceClassifier {
namespace {

/// `limits` holds the greatest value of each year from 2008 on; beyond them lies the next year.
EYear YearOf(std::int64_t value, std::initializer_list<int> limits) {
    if (value <= 0) return EYear::Unknown;
    // Finds the first limit not below the value. For memory of 1024 that is the fourth entry, so
    // 2011; 3000 passes all six and gives 2014.
    const auto yearsLater = std::ranges::lower_bound(limits, value) - limits.begin();
    return static_cast<EYear>(static_cast<int>(EYear::Y2008) + yearsLater);
}

constexpr std::pair<EFlag, EYear (*)()> facts[] = {
    {EFlag::ClockSpeed, GetClockSpeedYear},
    {EFlag::NumCores, GetNumCoresYear},
    {EFlag::Ram, GetRamYear},
    {EFlag::GpuMem, GetGpuMemoryYear},
    {EFlag::Display, GetResolutionYear},
};

}  // namespace

EYear Categorize(EFlag flag) {
    std::vector<EYear> years = GetYears(flag);
    // Unknown is 0 and would drag the average far down.
    std::erase(years, EYear::Unknown);
    if (years.empty()) return EYear::Unknown;
    double sum = 0;
    for (const EYear year : years) sum += static_cast<int>(year);
    // 2012, 2013 and 2013 average 2012.67, which rounds to 2013.
    return static_cast<EYear>(Math::RoundToInt(sum / static_cast<double>(years.size())));
}

std::vector<EYear> GetYears(EFlag flag) {
    std::vector<EYear> years;
    for (const auto& [fact, year] : facts) {
        // True when the fact's bit is already in the set, because adding it changes nothing.
        if ((flag | fact) == flag) years.push_back(year());
    }
    return years;
}

EYear GetClockSpeedYear() {
    return YearOf(QVDeviceUtility::GetMaxCPUSpeedMhz(), {528, 620, 1020, 1220, 1520, 2020});
}

EYear GetNumCoresYear() {
    // The repeated 1 skips years: one core is 2008, two or three are 2011, and four or more are
    // 2012.
    return YearOf(QVDeviceUtility::GetProcessorCount(), {1, 1, 1, 3});
}

EYear GetRamYear() {
    return YearOf(QVDeviceUtility::GetTotalMemory(), {192, 290, 512, 1024, 1536, 2048});
}

EYear GetGpuMemoryYear() {
    return YearOf(QVDeviceUtility::GetTotalGpuMemory(), {40, 80, 140, 280, 420, 580});
}

EYear GetResolutionYear() {
    // Widened before multiplying so that the product cannot overflow an int. 320 by 480 is exactly
    // 153,600 and gives 2009; anything smaller gives 2008.
    return YearOf(std::int64_t{Screen::width()} * Screen::height(),
                  {153'599, 153'600, 614'400, 727'040, 1'024'000, 2'073'600});
}

}  // namespace gorath::DeviceClassifier
