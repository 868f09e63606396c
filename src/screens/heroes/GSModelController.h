#pragma once

#include <memory>

#include "base/Action.h"
#include "base/Event.h"
#include "base/math/Color.h"
#include "base/math/Vector3.h"
#include "battle/presentation/scenery/heroes/GorathSkinController.h"
#include "engine/scene/Component.h"

namespace gorath {

struct GorathData;
struct GorathSkinData;

/// The hero model in one slot of the carousel. It loads the hero's model, then applies skins one
/// at a time; a skin asked for while another loads waits, and only the newest request is loaded.
class GSModelController : public Component {
public:
    static void Describe(Fields<GSModelController>& fields);

    enum class LoadStatus { Unloaded = 0, Loading = 1, Loaded = 2 };

    /// Sets the hero, forgets any skin and loads the model. The carousel's slot does this work
    /// itself.
    void Init(const GorathData* hero);
    void LoadMesh();

    /// Starts the model load, which begins in the next frame. A second one while the first runs
    /// is refused with a logged error.
    void CoLoadMesh(SkinChangeVFXIntensity vfxIntensity);
    /// Loads the skin asked for last, unless the model is not in yet or another skin is loading:
    /// then the request waits and is picked up when the running load ends.
    void CoLoadTexture(SkinChangeVFXIntensity vfxIntensity);
    /// Asks for a skin. The skin already asked for is ignored.
    void LoadTexture(const std::shared_ptr<GorathSkinData>& skin,
                     SkinChangeVFXIntensity vfxIntensity);
    void ShowCelebrationAnimation();
    /// The skin controller's completion of a skin load.
    void SkinIsLoaded() { tempIsSkinLoaded = true; }

    /// Covers both the model load and every skin load: `Loaded` means idle with a model.
    LoadStatus meshLoadStatus() const { return status; }
    /// Skins count under `meshLoadStatus`; this one never leaves `Unloaded`.
    LoadStatus textureLoadStatus() const { return LoadStatus::Unloaded; }

    Event<const std::shared_ptr<GorathSkinData>&> OnSkinChanged;
    Ref<GorathSkinController> skinController;
    const GorathData* gorathData = nullptr;
    /// The skin asked for last: shown, being loaded, or waiting for the running load.
    std::shared_ptr<GorathSkinData> gorathSkinData;
    /// Neither is read: the model fades in with its skin, and sits where the hero's own
    /// placement puts it.
    Color fadeOnLoadColor = Color::white;
    Vector3 defaultLocalPosition;

private:
    void LoadMeshNow(SkinChangeVFXIntensity vfxIntensity);
    /// Looks once a frame whether the skin is on.
    Task WaitForSkin(std::shared_ptr<GorathSkinData> loading);
    /// Ends the load of `loading` once the skin controller has reported it, and loads the skin
    /// asked for meanwhile; false while the load runs.
    bool FinishSkinLoad(const std::shared_ptr<GorathSkinData>& loading);

    LoadStatus status = LoadStatus::Unloaded;
    bool tempIsSkinLoaded = false;
};

}  // namespace gorath
