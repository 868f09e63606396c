/*
 * Opens and closes popups and keeps the world's list of open ones, the latest shown last. Show
 * starts a new opening and leaves the rest to FinishOpening, which lists the popup, announces it
 * and sets up its modal collider. HideWithAction hands the hide action a close operation, or goes
 * straight to Hide when there is none.
 */
#include "ui/framework/popups/Popup.h"

#include <algorithm>

#include "base/reflect/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/widgets/PointerListener.h"
#include "engine/widgets/TouchArea.h"
#include "engine/widgets/WidgetTweens.h"
#include "foundation/SafeInvoke.h"

namespace gorath {

namespace {

constexpr float scaleInSeconds = 0.1f;

struct OpenPopups {
    std::vector<Ref<Popup>> all;
    Event<Popup*> shown;
    Event<Popup*> closed;
};

OpenPopups& openPopups() {
    return World::Get<OpenPopups>();
}

}  // namespace

void Popup::Describe(Fields<Popup>& fields) {
    fields.Base<GlobalUIModule>();
    fields.Add("modalCollider", &Popup::modalCollider);
    fields.Add("_bodytransform", &Popup::_bodytransform);
    fields.Operation("HideWithAction", &Popup::HideWithAction);
}
GORATH_REGISTER(Popup);

Event<Popup*>& Popup::OnPopupShow() {
    return openPopups().shown;
}

Event<Popup*>& Popup::OnPopupClose() {
    return openPopups().closed;
}

const std::vector<Ref<Popup>>& Popup::ActivePopups() {
    std::erase_if(openPopups().all, [](const Popup* popup) { return !popup; });
    return openPopups().all;
}

void Popup::ClosePopups() {
    // Walks a copy, because Hide erases from the list itself.
    for (const Ref<Popup>& popup : std::vector(ActivePopups())) {
        if (popup) popup->Hide();
    }
}

// Hides nothing and announces nothing. A later Hide of such a popup finds no entry to erase, so it
// raises no closed event either.
void Popup::ClearPopups() {
    openPopups().all.clear();
}

void Popup::Init() {
    cachedTransform = transform();
    scaleTweener = _bodytransform->gameObject()->AddComponent<ScaleTween>();
    scaleTweener->from = {};
    scaleTweener->duration = scaleInSeconds;
    scaleTweener->SetEnabled(false);
}

void Popup::Show(bool scaleIn, ModalState modalState) {
    ++timesOpened;
    // Drops the action of the last opening, so a new one must be assigned after this call.
    HideAction = nullptr;
    Show([self = Ref(this), scaleIn, modalState] {
        if (self) self->FinishOpening(scaleIn, modalState);
    });
}

void Popup::FinishOpening(bool scaleIn, ModalState modalState) {
    // Showing an open popup again moves it to the end instead of listing it twice: [A, B] becomes
    // [B, A] when A is shown.
    std::erase(openPopups().all, Ref(this));
    openPopups().all.emplace_back(this);
    OnPopupShow()(this);

    if (modalCollider) {
        Action<> onTap;
        if (modalState == ModalState::ModalHide) onTap = [this] { HideWithAction(); };
        // Set even when empty, to replace the handler of an earlier ModalHide opening.
        PointerListener::Of(*modalCollider->gameObject())->SetClick(onTap);
        modalCollider->SetEnabled(modalState != ModalState::NoModal);
    }

    scaleTweener->Sample(scaleIn ? 0 : 1);
    if (scaleIn) scaleTweener->PlayForward();
}

void Popup::Hide() {
    GlobalUIModule::Hide();
    // The count keeps a second Hide from announcing the close again.
    if (std::erase(openPopups().all, Ref(this)) > 0) OnPopupClose()(this);
}

void Popup::OnBackPressed(bool removeFromStack) {
    if (removeFromStack) return HideWithAction();
    GlobalUIModule::OnBackPressed(false);
}

void Popup::HideWithAction() {
    if (!HideAction) return Hide();
    SafeInvoke(HideAction, CloseOperation());
}

Action<> Popup::CloseOperation() {
    // Bound to one opening: an operation made when timesOpened was 3 does nothing once the popup
    // has been shown again and the count is 4.
    return [self = Ref(this), opening = timesOpened] {
        if (self && self->timesOpened == opening) self->Hide();
    };
}

}  // namespace gorath
