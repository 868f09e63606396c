#pragma once

#include <string>
#include <vector>

#include "battle/match/players/PlayerGameSettings.h"
#include "engine/scene/Component.h"

namespace gorath {

class Renderer;

/// Dresses a model. By default it gives the first renderer one texture.
class BaseSkinController : public Component {
public:
    static void Describe(Fields<BaseSkinController>& fields);

    /// Takes the settings of all players.
    void Init(const std::vector<PlayerGameSettings>& settings);

protected:
    void Awake() override;
    virtual Task CoInit();

    Ref<Renderer> renderer;
    /// Names of the texture's two looks, kept for the templates; nothing reads them.
    std::string baseTexName;
    std::string altTexName;
    std::string texturePath;
    /// Those of every player of the match.
    std::vector<PlayerGameSettings> settings;
    /// The local player's.
    PlayerGameSettings mySettings;
};

}  // namespace gorath
