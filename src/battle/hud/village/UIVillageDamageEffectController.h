#pragma once

#include <optional>
#include <vector>

#include "base/math/Color.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenChain.h"
#include "foundation/pools/Poolable.h"

namespace gorath {

class Image;
class ParticleSystem;
class Text;
class UIDissolveText;

/// How a damage number of at least `limit` behaves.
struct UIDamageMarkerBehaviuor {
    static void Describe(Fields<UIDamageMarkerBehaviuor>& fields);

    int limit = 0;
    Ref<ParticleSystem> particleSystem;
    float growDuration = 0;
    float growScale = 1;
    Ease growEaseType = Ease::BackOut;
    float stayDuration = 1;
    float flyDistance = 0;
    float flyDuration = 0;
    float shrinkDuration = 0.2f;
    Ease shrinkEaseType = Ease::BackIn;
};

/// The number that grows over the end of a lane when a village's health changes, and flies off.
class UIVillageDamageEffectController : public Poolable {
public:
    static void Describe(Fields<UIVillageDamageEffectController>& fields);

    /// `damage` is the change, so a loss is negative. A lane of -1 stands for the middle one.
    void Init(bool localPlayer, int laneID, int damage);

private:
    void Awake() override;

    void PlaceAtVillage(bool localPlayer, int laneID);
    const UIDamageMarkerBehaviuor& TierFor(int damage) const;
    void Animate(const UIDamageMarkerBehaviuor& tier);
    void Hide();

    Ref<Text> text;
    Ref<Image> imageBackground;
    /// The angles that the background may have.
    std::vector<float> rotations{0};
    /// By ascending limit.
    std::vector<UIDamageMarkerBehaviuor> behaviours;

    /// The grow, stay and flight of the number shown.
    std::optional<TweenChain> chain;
    Color defaultTextColor;
    Ref<UIDissolveText> textDissolver;
};

}  // namespace gorath
