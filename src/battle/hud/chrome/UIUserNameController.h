#pragma once

#include <string>

#include "battle/hud/chrome/UIPlayerPlate.h"

namespace gorath {

class Image;
class Text;
struct PlayerGameSettings;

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
};

}  // namespace gorath
