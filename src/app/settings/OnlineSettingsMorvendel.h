#pragma once

#include <string>
#include <utility>

#include "app/settings/OnlineSettingsSource.h"
#include "base/reflect/Fields.h"

namespace gorath {

/// A record `T` that is kept on a settings service. It serves the cached record, or else the
/// defaults, from its construction, and the downloaded one once that has come.
template <class T>
class OnlineSettingsMorvendel final : public OnlineSettingsSource {
public:
    /// An empty group is not sent.
    OnlineSettingsMorvendel(Uri baseUri, std::string groupName)
        : OnlineSettingsSource(std::move(baseUri), std::move(groupName)) {
        Load();
    }

    T& data() { return record; }

private:
    void Adopt(const Json& document, ReadContext& context) override {
        record = FromJson<T>(document, context);
    }
    int timeOutSeconds() const override { return record.timeOutDelay; }

    T record;
};

}  // namespace gorath
