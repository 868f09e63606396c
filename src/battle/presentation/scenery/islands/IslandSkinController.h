#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/math/Color.h"
#include "battle/presentation/scenery/figures/BaseSkinController.h"
#include "battle/presentation/scenery/islands/IslandSkin.h"

namespace gorath {

class IslandController;
class Renderer;

/// Dresses an island in its player's skin, and flashes it when the village is hit.
class IslandSkinController : public BaseSkinController {
public:
    static void Describe(Fields<IslandSkinController>& fields);

    Task CoInit(Ref<IslandController> island);
    Task CoActivateSkin(int skinID);
    /// Ignored while a flash is running.
    void DamageFlash();

private:
    using BaseSkinController::CoInit;

    /// Takes the place of the base's wake, which would look for a renderer of its own.
    void Awake() override;

    void Wear(IslandSkin& skin);
    void Hide(const IslandSkin& skin);
    Task CoFlash(int idx, float duration);
    Task ResetFlashState(float delay);

    std::vector<IslandSkin> skins;
    /// What shows in every skin.
    GeoSet mainSet;
    /// Whose pack serves while no island is bound.
    int defaultGorathID = 0;
    Color flashColor = Color::white;
    bool canFlash = true;
    /// Kept for the templates that carry it; the island's shader comes with each geo set.
    std::string defaultShaderPath;

    Ref<IslandController> islandController;
    std::vector<Ref<Renderer>> islandFlashRenderers;
    bool isFlashing = false;
    std::optional<float> flashWait;
    int flashColorID = 0;
    int shadowColorID = 0;
};

}  // namespace gorath
