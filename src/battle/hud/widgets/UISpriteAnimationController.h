#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace gorath {

class Image;
class Sprite;

/// Shows sprites in turn on the image of its object. Its owner steps it.
class UISpriteAnimationController : public Component {
public:
    static void Describe(Fields<UISpriteAnimationController>& fields);

    void Play();
    void Stop();
    /// Moves on by one frame at most, so after a stall it catches up over several steps.
    void ManualUpdate();
    float duration() const { return float(sprites.size()) / float(fps); }

    int fps = 30;
    bool loop = false;
    bool autoPlay = false;
    bool hideWhenStopped = false;
    std::vector<std::shared_ptr<Sprite>> sprites;
    bool isPlaying = false;

private:
    void Awake() override;
    void ShowFrame(std::size_t index);

    Ref<Image> image;
    std::size_t currentSpriteIndex = 0;
    float lastSpriteUpdateTime = 0;
};

}  // namespace gorath
