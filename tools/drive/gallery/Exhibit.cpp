/*
 * Sorts templates into models, effects and interfaces by path and contents, and builds a stripped
 * copy of one to be photographed. The copy is made under a root that is switched off, so
 * components that are not for show can be destroyed before the root goes active. Show then
 * switches on root and subject and starts the animators and particles. The destructor destroys the
 * root, and the stand and the copy go with it.
 */
#include "drive/gallery/Exhibit.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/GeometryModifier.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/LayoutRect.h"
#include "engine/canvas/LinearLayout.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/widgets/Envelope.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/WidgetRect.h"
#include "engine/widgets/WidgetRoot.h"

namespace gorath::drive {
namespace {

template <class... Kinds>
bool IsAnyOf(const Component* component) {
    return (dynamic_cast<const Kinds*>(component) || ...);
}

// The casts accept derived classes too, so a base class in this list keeps whatever inherits from
// it.
bool IsForShow(const Component* component) {
    return IsAnyOf<Transform, Drawable, AnimationPlayer, Camera, Canvas, CanvasGroup,
                   GeometryModifier, Graphic, LayoutRect, LinearLayout, Envelope, Grid, ProgressBar,
                   WidgetRect, WidgetRoot>(component);
}

template <class Kind>
bool Holds(const GameObject& object) {
    return object.GetComponentInChildren<Kind>(true) != nullptr;
}

Transform* LastDescendant(const GameObject& object) {
    return object.children().empty() ? object.transform().get()
                                     : LastDescendant(*object.children().back());
}

}  // namespace

ExhibitKind KindOfExhibit(const std::string& path) {
    // For a path without a slash rfind gives npos, and npos + 1 wraps to 0, so the first character
    // is tested.
    const bool isFragment = path[path.rfind('/') + 1] == '_';
    if (isFragment || path.starts_with("scenes/") || path.starts_with("preview/") ||
        !Resources::IsTemplate(path)) {
        return ExhibitKind::None;
    }
    if (path.starts_with("models/")) return ExhibitKind::Model;
    const auto original = Resources::LoadTemplate(path);
    // Comes before the tests for clips and effects: an interface that also holds particles is
    // still shown as an interface.
    if (Holds<WidgetRect>(*original) || Holds<Graphic>(*original)) return ExhibitKind::Interface;
    // A template that brings its own clips, such as a reward's model, is shown like a model.
    const auto* own = original->GetComponent<ClipPlayer>().get();
    if (own && !const_cast<ClipPlayer*>(own)->states().empty() && Holds<Renderer>(*original))
        return ExhibitKind::Model;
    // A set of pools or a whole stage is not one effect.
    constexpr std::size_t mostObjects = 80;
    const bool isSmall = original->GetComponentsInChildren<Transform>(true).size() <= mostObjects;
    const bool moves = Holds<ParticleSystem>(*original) ||
                       (Holds<Animator>(*original) && Holds<Renderer>(*original));
    return isSmall && moves ? ExhibitKind::Effect : ExhibitKind::None;
}

Exhibit::Exhibit(const std::string& path, const std::string& stand)
    : root(GameObject::Create("Exhibit")) {
    root->SetActive(false);
    if (!stand.empty()) Instantiate(Resources::LoadTemplate(stand), root->transform().get());
    // Must be found before the copy is made, or the search would end inside the copy. Without a
    // stand it is the root itself.
    Transform* place = LastDescendant(*root);
    subject = Instantiate(Resources::LoadTemplate(path), place);
    for (const Ref<Component>& component : subject->GetComponentsInChildren<Component>(true)) {
        if (component && !IsForShow(component)) DestroyImmediate(component);
    }
    // A subject with its own camera keeps its layers, which that camera may select by. Any other
    // takes the layer of its place, to be seen by whatever camera sees the stand.
    if (subject->GetComponentInChildren<Camera>(true)) return;
    for (Transform* node : subject->GetComponentsInChildren<Transform>(true)) {
        node->gameObject()->SetLayer(place->gameObject()->layer());
    }
}

Exhibit::~Exhibit() {
    DestroyImmediate(root);
}

void Exhibit::Show() {
    subject->SetActive(true);
    root->SetActive(true);
    for (Animator* animator : subject->GetComponentsInChildren<Animator>(true)) {
        // A pooled effect rests with the object that holds its show switched off.
        if (animator->gameObject()->parentObject() == subject)
            animator->gameObject()->SetActive(true);
        animator->SetEnabled(true);
        // Most effects wait to be told to play this.
        if (animator->HasState("impact")) animator->Play("impact", 0);
    }
    // Unlike the search for animators, this one skips inactive objects, so it has to follow the
    // loop that switches the pooled shows on.
    for (ParticleSystem* particles : subject->GetComponentsInChildren<ParticleSystem>())
        particles->Play(false);
}

}  // namespace gorath::drive
