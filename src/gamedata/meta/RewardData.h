#pragma once

#include "base/reflect/Fields.h"
#include "service/records/WireEnums.h"

#include <optional>
#include <string>

namespace gorath {

/// A reward in the form that the offline service credits.
struct RewardData {
    static void Describe(Fields<RewardData>& fields);

    dto::Common::RewardType type = dto::Common::RewardType::Gold;
    std::optional<int> AncientId;
    int amount = 1;
    std::string AncientBoxId;
};

}  // namespace gorath
