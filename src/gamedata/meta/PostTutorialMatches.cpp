/*
 * Names the stored fields of the matches after the tutorial: a list whose entries each carry a
 * sort order and a difficulty.
 */
#include "gamedata/meta/PostTutorialMatches.h"

namespace gorath {

void PostTutorialMatches::PostTutorialMatch::Describe(Fields<PostTutorialMatch>& fields) {
    fields.Add("sortOrder", &PostTutorialMatch::sortOrder);
    fields.Add("AiDifficulty", &PostTutorialMatch::AiDifficulty);
}

void PostTutorialMatches::Describe(Fields<PostTutorialMatches>& fields) {
    fields.Add("matches", &PostTutorialMatches::matches);
}

}  // namespace gorath
