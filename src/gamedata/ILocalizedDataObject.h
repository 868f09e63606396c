#pragma once

#include <string>
#include <utility>

namespace gorath {

/// A design record that names its texts by localisation keys.
struct ILocalizedDataObject {
    virtual ~ILocalizedDataObject() = default;

    /// Builds the default key for every key that is still empty.
    virtual void InitStrings() = 0;

protected:
    static void SetDefaultKey(std::string& key, std::string defaultKey) {
        if (key.empty()) key = std::move(defaultKey);
    }
};

}  // namespace gorath
