#pragma once

#include "battle/hud/chrome/UIPlayerPlate.h"

namespace gorath {

class Text;
struct PlayerGameSettings;

/// A player's rating. In a tutorial it never moves in, and so stays out of sight.
class UIMatchMakingRatingController : public UIPlayerPlate {
public:
    static void Describe(Fields<UIMatchMakingRatingController>& fields);

    void Init(const PlayerGameSettings& settings);
    void AnimateIn();

private:
    Ref<Text> textMatchMakingRating;
};

}  // namespace gorath
