#pragma once

#include "base/reflect/Fields.h"

#include <vector>

namespace gorath {

/// The computer matches that ease a player from the tutorial into matchmaking.
struct PostTutorialMatches {
    struct PostTutorialMatch {
        static void Describe(Fields<PostTutorialMatch>& fields);

        int sortOrder = 0;
        float AiDifficulty = 0;
    };

    static void Describe(Fields<PostTutorialMatches>& fields);

    std::vector<PostTutorialMatch> matches;
};

}  // namespace gorath
