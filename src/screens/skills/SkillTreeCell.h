#pragma once

#include <memory>
#include <vector>

#include "base/math/Color.h"
#include "engine/scene/Component.h"
#include "screens/skills/SkillTreePopup.h"

namespace gorath {

class TouchArea;
class Label;
class ScaleTween;
class SpriteWidget;
class UILabelStylesData;

/// One row of the skill tree: its level, what is chosen in it, and a framed icon per skill.
class SkillTreeCell : public Component {
public:
    using Row = SkillTreePopup::Row;

    /// One skill of the row, as a round button.
    struct SkillIconObject {
        static void Describe(Fields<SkillIconObject>& fields);

        Ref<GameObject> btnSkill;
        Ref<SpriteWidget> btnSprite_frame;
        Ref<GameObject> btnSprite_glow;
        Ref<SpriteWidget> Sprite2D;
        Ref<ScaleTween> tweenScale;
        Ref<TouchArea> btnSkillBoxCollider;
    };

    static constexpr const char* BACKGROUND_CURRENT_LEVEL = "skilltree_backdrop_current";
    static constexpr const char* BACKGROUND_LEVEL = "skilltree_backdrop";
    static constexpr const char* FRAME = "Orb-Frame";
    static constexpr const char* FRAME_SELECTED = "Orb-Frame_selected";
    /// The look of the labels and buttons of a row that is still shut.
    static constexpr float LOCKED_ALPHA = 0.5f;

    static void Describe(Fields<SkillTreeCell>& fields);

    void InitCell(Action<const Row&> onSkillClicked, Action<bool> onFirstSelectionDone);
    void SetUpCell(const Row& skill);
    void SetIcon(const SkillTreePopup::SkillTreeObject& row);
    void SetSelection(const SkillTreePopup::SkillTreeObject& row);
    void SetClick(const SkillTreePopup::SkillTreeObject& row);
    void EnableTutorialNotification(bool enabled);
    void ButtonClicked(const GameObject* sender);

    const Row& shown() const { return _skill; }
    const std::vector<SkillIconObject>& slots() const { return icons; }
    const Ref<GameObject>& tutorialNotification() const { return _notificationTutorial; }
    const Ref<SpriteWidget>& notificationBadge() const { return _notificationBadge; }
    const Ref<SpriteWidget>& background() const { return _fillSprite; }
    const Ref<Label>& description() const { return _lblDescription; }

    Action<const Row&> _onSkillClicked;
    Action<bool> _onFirstSelectionDone;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    /// Drag scrolling of the list that shows the row, or none.
    bool ListScrolls() const;
    void SetListScrolls(bool enabled) const;

    Ref<Label> _lblName;
    Ref<Label> _lblDescription;
    Ref<SpriteWidget> _fillSprite;
    Ref<GameObject> _notificationTutorial;
    std::vector<SkillIconObject> icons;
    std::shared_ptr<UILabelStylesData> labelStylesData;
    Ref<SpriteWidget> _notificationBadge;
    Color _whiteColor = Color::white;
    Color _backgroundColor = Color::white;
    Row _skill;
    int baseDepth = 0;
    /// The row waits to be drawn until the cell has woken.
    bool _awake = false;
};

}  // namespace gorath
