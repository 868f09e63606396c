#include "platform/notifications/NotificationsMessageHelper.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(NotificationsMessageHelper);

void NotificationsMessageHelper::Describe(Fields<NotificationsMessageHelper>& fields) {
    fields.Base<Component>();
    fields.Operation("OnNotificationReceived", &NotificationsMessageHelper::OnNotificationReceived);
    fields.Operation("OnRegisterForRemoteNotificationsCompleted",
                     &NotificationsMessageHelper::OnRegisterForRemoteNotificationsCompleted);
    fields.Operation("OnUnregisterForRemoteNotificationsCompleted",
                     &NotificationsMessageHelper::OnUnregisterForRemoteNotificationsCompleted);
}

}  // namespace gorath
