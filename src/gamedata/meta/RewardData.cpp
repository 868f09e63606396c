#include "gamedata/meta/RewardData.h"

namespace gorath {

void RewardData::Describe(Fields<RewardData>& fields) {
    fields.Add("type", &RewardData::type);
    fields.Add("AncientId", &RewardData::AncientId);
    fields.Add("amount", &RewardData::amount);
    fields.Add("AncientBoxId", &RewardData::AncientBoxId);
}

}  // namespace gorath
