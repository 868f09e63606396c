#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base/Action.h"
#include "base/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "ui/framework/root/UIModule.h"

namespace gorath {

class Camera;
class GSScrollablePanelController;
class GorathSelectorSlotController;
class ParticleSystem;
struct GorathData;
struct GorathSkinData;

/// The row of heroes in the sky: one slot per hero that players may see. A drag moves the row; on
/// release it glides on and comes to rest exactly on one slot, which is the active hero.
class GorathSelectorController : public UIModule {
public:
    static void Describe(Fields<GorathSelectorController>& fields);
    using UIModule::Show;

    /// Shows the module, creates the slots, centres the selected hero, then calls `callback`.
    void Show(Action<> callback, Action<> OnCelebrate);
    void CreateGorathSlots(const Action<>& OnCelebrate);
    Ref<GorathSelectorSlotController> InstantiateAndPlaceGorathSlot(
        const GorathData& gorathData, std::shared_ptr<GorathSkinData> gorathSkinData, int slotIndex,
        int maxCount, const Action<>& OnCelebrate);
    /// Moves the row so that the slot of the player's selected hero stands at the centre.
    void CentreSelectedGorath();

    /// One drag step; only x counts.
    void Move(Vector3 worldDelta);
    /// Starts the glide after a drag.
    void Decelerate();
    float GetHighestVelocity(bool reset);
    static float ClampValue(float value, float min, float max, bool& isClamped);

    /// Glides to a hero's slot.
    void OnClickSetGorath(const GorathData& gorathData);
    /// False when the hero's model is busy.
    bool OnClickSetSkin(const GorathData& gorathSelection,
                        const std::shared_ptr<GorathSkinData>& SelectedSkin);
    /// The slot the row rests on or heads for; null with a logged error when there is none.
    Ref<GorathSelectorSlotController> GetActiveGorathSlotController() const;
    bool IsSkinsLoaded() const;
    void ManualUpdate();
    void ResetGorathSkin();
    void ShowCelebration();
    void CameraZoomIn(float duration);

    Ref<Camera> worldCamera() const { return _worldCamera; }

    Ref<GSScrollablePanelController> scrollablePanelController;
    Ref<Camera> _worldCamera;
    Ref<GorathSelectorSlotController> prefab;
    float slotDistance = 10;
    float damping = 1.5f;
    Ease easeType = Ease::QuadOut;
    Ref<Transform> slotParent;
    Ref<Transform> cameraStartTransform;
    Ref<Transform> cameraCloseUpTransform;
    Ref<Transform> shineTransform;
    Ref<ParticleSystem> particles;

    std::vector<Ref<GorathSelectorSlotController>> slotControllers;
    bool isMoving = false;
    Tween decelerateTween;
    Vector3 targetPosition;

private:
    void GlideTo(Vector3 target);

    bool isVelocityPositive = false;
    std::array<float, 20> velocityQueue{};
    int velocityQueueIndex = 0;
    Ref<GorathSelectorSlotController> prevActiveGorathSlotController;
    bool isSkinReset = false;
};

}  // namespace gorath
