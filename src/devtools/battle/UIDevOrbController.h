#pragma once

#include "engine/scene/Component.h"

namespace gorath {

class Image;
struct IOrbData;
class PlayerController;
struct PointerEvent;
class Text;
class UIOrbDragController;

/// A card of the developers' panel. Dropped on a lane it is played at once and for nothing, and
/// on the right half of the screen for the opponent.
class UIDevOrbController : public Component {
public:
    static void Describe(Fields<UIDevOrbController>& fields);

    void Init(const IOrbData& orb);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnBeginDrag(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);
    PlayerController& ActingPlayer() const;
    void Play(const PlayerController& player, int laneID) const;

    Ref<Text> textName;
    Ref<Image> imageBackground;

    const IOrbData* orbData = nullptr;
    Ref<UIOrbDragController> orbDragController;
};

}  // namespace gorath
