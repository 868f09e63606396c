/*
 * Names the stored fields of a tournament tier; foldOut is absent, so reading a rank does not
 * touch it.
 */
#include "gamedata/meta/TournamentRank.h"

namespace gorath {

void TournamentRank::Describe(Fields<TournamentRank>& fields) {
    fields.Add("Tier", &TournamentRank::Tier);
    fields.Add("IconName", &TournamentRank::IconName);
    fields.Add("SmallIconName", &TournamentRank::SmallIconName);
    fields.Add("rewards", &TournamentRank::rewards);
}

}  // namespace gorath
