/*
 * Gives picture stories a small set of helpers for alpha, rotation, position and scale. Each comes
 * in two forms: without a duration the value is set at once, with one a tween is started and the
 * call returns immediately. A null target is ignored, so a story can run with parts left
 * unassigned.
 */
#include "tutorial/intro/UITutorialStoryController.h"

#include "base/math/Quaternion.h"
#include "base/reflect/Fields.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace gorath {

void UITutorialStoryController::Describe(Fields<UITutorialStoryController>& fields) {
    fields.Base<Component>();
}

void UITutorialStoryController::SetImageAlpha(Graphic* image, float alpha) {
    if (image) image->SetAlpha(alpha);
}

// The caller has to wait for the tween itself. Nothing here kills an earlier tween on the same
// target, so steps that change the same property need spacing by their durations.
void UITutorialStoryController::SetImageAlpha(Graphic* image, float alpha, float duration) {
    if (image) Tween::On(image, duration).Alpha(alpha);
}

void UITutorialStoryController::SetGroupAlpha(CanvasGroup* group, float alpha) {
    if (group) group->SetAlpha(alpha);
}

void UITutorialStoryController::SetGroupAlpha(CanvasGroup* group, float alpha, float duration) {
    if (group) Tween::On(group, duration).Alpha(alpha);
}

// Replaces the whole local rotation, leaving no turn about x or y.
void UITutorialStoryController::SetRectRotation(Transform* rect, float z) {
    if (rect) rect->SetLocalRotation(Quaternion::Euler(0, 0, z));
}

void UITutorialStoryController::SetRectRotation(Transform* rect, float z, float duration,
                                                Ease easeType) {
    if (rect) Tween::On(rect, duration).LocalRotation(Quaternion::Euler(0, 0, z)).Eased(easeType);
}

void UITutorialStoryController::SetRectPosition(Transform* rect, Vector3 position) {
    if (rect) rect->SetLocalPosition(position);
}

void UITutorialStoryController::SetRectPosition(Transform* rect, Vector3 position, float duration,
                                                Ease easeType) {
    if (rect) Tween::On(rect, duration).LocalPosition(position).Eased(easeType);
}

void UITutorialStoryController::SetRectScale(Transform* rect, float scale) {
    if (rect) rect->SetLocalScale(Vector3::one * scale);
}

// The scale is an absolute, uniform factor: 1.3 leads to 1.3 on each axis, whatever the scale was
// before.
void UITutorialStoryController::SetRectScale(Transform* rect, float scale, float duration,
                                             Ease easeType) {
    if (rect) Tween::On(rect, duration).LocalScale(Vector3::one * scale).Eased(easeType);
}

}  // namespace gorath
