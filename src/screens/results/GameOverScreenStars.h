#pragma once

#include "engine/scene/Component.h"
#include "foundation/sound/AudioClipData.h"

namespace gorath {

class ClipPlayer;
class Label;
class ScaleTween;
class SpriteWidget;
class TransformTween;

/// One battle-point star of the results.
class GameOverScreenStars : public Component {
public:
    static void Describe(Fields<GameOverScreenStars>& fields);

    /// Hidden until the star appears, and between its flights.
    Ref<SpriteWidget> sprite;
    /// Its default clip brings the star in.
    Ref<ClipPlayer> gameOverAnimation;
    /// The flight, whose end is set to where the star goes.
    Ref<TransformTween> tween;
    AudioClipData audioData;
    Ref<Label> multiplier;
    Ref<ScaleTween> multiplier_scale;
};

}  // namespace gorath
