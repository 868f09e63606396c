#include "engine/room/protocol/AddressNotices.h"

#include "base/Log.h"
#include "base/text/Format.h"

namespace gorath {
namespace {

constexpr double interval = 60;
/// Beyond this many addresses, those whose minute is over are forgotten, with what they left out.
constexpr std::size_t mostRemembered = 1024;

}  // namespace

void AddressNotices::Warn(const std::string& address, std::string_view what, double now) {
    if (notices.size() > mostRemembered) {
        std::erase_if(notices, [&](const auto& each) { return each.second.nextTime <= now; });
    }
    Notice& notice = notices[address];
    if (now < notice.nextTime) {
        ++notice.leftOut;
        return;
    }
    const std::string more =
        notice.leftOut > 0
            ? Format(" (and {0} more of its links since the last line about it)", notice.leftOut)
            : "";
    Log::Warning(Format("{0}: {1}{2}", address, what, more));
    notice = {now + interval, 0};
}

}  // namespace gorath
