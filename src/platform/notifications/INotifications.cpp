#include "platform/notifications/INotifications.h"

namespace gorath {

std::vector<const INotification*> INotifications::received() const {
    std::vector<const INotification*> list;
    for (int index = 0; index < count(); ++index) list.push_back(&(*this)[index]);
    return list;
}

}  // namespace gorath
