#pragma once

#include <string>

#include "battle/hud/chrome/UIPlayerPlate.h"
#include "battle/match/players/PlayerGameSettings.h"

namespace gorath {

class Image;
class Text;

/// A player's name, with the flag of an opponent's country.
class UIUserNameController : public UIPlayerPlate {
public:
    static void Describe(Fields<UIUserNameController>& fields);

    void Init(const PlayerGameSettings& settings);

private:
    Task LoadFlag(std::string flagID);

    Ref<Text> textName;
    /// Its parent is the flag's frame.
    Ref<Image> image;
    /// The player it names.
    PlayerGameSettings playerSettings;
};

}  // namespace gorath
