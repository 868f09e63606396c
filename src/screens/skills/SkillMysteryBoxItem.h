#pragma once

#include <vector>

#include "screens/shop/rewards/MysteryBoxItem.h"

namespace gorath {

class Label;
class SpriteRenderer;

/// The skills that a skill reward opens, each as an icon in a frame, with its name in the level-up
/// lists. The frames move to the anchors of the mode they are shown in.
class SkillMysteryBoxItem : public MysteryBoxItem {
public:
    struct FrameIcon {
        static void Describe(Fields<FrameIcon>& fields);
        Ref<GameObject> frame;
        Ref<SpriteRenderer> sprite;
    };

    /// The anchors of one mode: anchor i takes frame i.
    struct Holder {
        static void Describe(Fields<Holder>& fields);
        std::vector<Ref<GameObject>> holders;
    };

    static constexpr float FRAME_SCALE = 0.36f;

    static void Describe(Fields<SkillMysteryBoxItem>& fields);

    void SetMode(Mode mode, Action<> callback) override;
    void OnShow(const Wrapper& wrapper, Action<> callback) override;

    std::vector<FrameIcon> Frameicons;
    /// By mode.
    std::vector<Holder> holders;
    /// One a frame.
    std::vector<Ref<Label>> labels;
};

}  // namespace gorath
