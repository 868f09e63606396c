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
    /// The record in use, with when it must be fetched again and the hash of the bytes it came
    /// from (empty for the defaults).
    struct Data {
        T data;
        DateTime expires;
        Bytes hash;
    };

    /// An empty group is not sent.
    OnlineSettingsMorvendel(Uri baseUri, std::string groupName)
        : OnlineSettingsSource(std::move(baseUri), std::move(groupName)), _data(Load()) {}

    T& data() { return _data.data; }

    /// The cached record, or the defaults, which have expired already.
    Data Load() {
        Data loaded{.expires = DateTime::UtcNow()};
        if (!ReadCache(Into(loaded), loaded.expires, loaded.hash)) loaded.data = T();
        return loaded;
    }

private:
    static Adopter Into(Data& into) {
        return [&into](const Json& document, ReadContext& context) {
            into.data = FromJson<T>(document, context);
        };
    }

    const DateTime& currentExpiry() const override { return _data.expires; }
    const Bytes& currentHash() const override { return _data.hash; }
    void Replace(ByteView json, DateTime expires) override {
        Data downloaded{.expires = expires};
        downloaded.hash = Parse(json, Into(downloaded));
        _data = std::move(downloaded);
    }
    int timeOutSeconds() const override { return _data.data.timeOutDelay; }

    Data _data;
};

}  // namespace gorath
