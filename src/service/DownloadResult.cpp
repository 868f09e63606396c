#include "service/DownloadResult.h"

namespace gorath {

const DownloadResult& DownloadResult::ValidateSuccess(const Action<>& success) const {
    if (*this == Success && success) success();
    return *this;
}

// TODO: not built yet.
const DownloadResult& DownloadResult::ValidateFailure(Action<>) const {
    return *this;
}
const DownloadResult& DownloadResult::ValidateUpdateTheApp() const {
    return *this;
}
const DownloadResult& DownloadResult::ValidateServerRunningOldVersion(Action<>) const {
    return *this;
}
const DownloadResult& DownloadResult::ValidateTimeOut(Action<>) const {
    return *this;
}
const DownloadResult& DownloadResult::ValidateCouldNotConnect(Action<>) const {
    return *this;
}
const DownloadResult& DownloadResult::ValidateUnusedNewUser(const Action<>&) const {
    return *this;
}

}  // namespace gorath
