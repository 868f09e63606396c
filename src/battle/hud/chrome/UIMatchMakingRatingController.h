#pragma once

#include "battle/hud/chrome/UIPlayerPlate.h"

namespace gorath {

class Text;
struct PlayerGameSettings;

/// A player's rating. A tutorial does not show it.
class UIMatchMakingRatingController : public UIPlayerPlate {
public:
    static void Describe(Fields<UIMatchMakingRatingController>& fields);

    void Init(const PlayerGameSettings& settings);

private:
    Ref<Text> textMatchMakingRating;
};

}  // namespace gorath
