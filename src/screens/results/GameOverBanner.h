#pragma once

#include <string>

#include "ui/framework/root/GlobalUIModule.h"

namespace gorath {

class Label;
class SpriteWidget;
struct GorathSelection;

/// The victory or defeat banner over the results, with the player's hero.
class GameOverBanner : public GlobalUIModule {
public:
    static void Describe(Fields<GameOverBanner>& fields);

    void Init() override;
    /// Shows the selected outfit's icon, then calls back.
    void CreateGorathIcon(const GorathSelection& gorath, Action<> callback);

    /// The key of the title, set on each banner's template.
    std::string StringID_Banner;
    Ref<Label> banner_state_Lbl;
    Ref<SpriteWidget> icon;
};

}  // namespace gorath
