/*
 * Runs the popup queue and two covers, the input blocker and the fade. A queued popup enters
 * through QueueAction, and its hide action, built by GetNextFromQueueAction, ends its turn and
 * carries the wrapped action along. The covers are made when first needed, and blockersActive
 * holds a pointer to each one that is up, which is what isBlocking reads.
 */
#include "ui/framework/popups/OtherPopUpManager.h"

#include <utility>

#include "foundation/SafeInvoke.h"
#include "ui/framework/covers/FadeBackground.h"
#include "ui/framework/covers/UIInputBlocker.h"
#include "ui/framework/popups/Popup.h"
#include "ui/framework/root/Preload.h"
#include "ui/framework/root/UIScreen.h"

namespace gorath {

namespace {

template <class Cover>
Ref<Cover> CreateHidden(const GameObject* parent) {
    const Ref<Cover> cover = UIScreen::CreateModule<Cover>(parent);
    cover->gameObject()->SetActive(false);
    return cover;
}

/// Forgets it at once, since it lingers to the end of the frame.
template <class Cover>
void Discard(Ref<Cover>& cover) {
    if (cover) Destroy(cover->gameObject());
    cover = nullptr;
}

}  // namespace

void OtherPopUpManager::Preload() {
    for (const TypeInfo* type : ClassesToPreload(preload)) {
        modules.CreateGlobalModule(*type, popUpParent)->gameObject()->SetActive(false);
    }
    EnsureFade();
    EnsureBlocker();
}

void OtherPopUpManager::ClearStack(bool clearSpecial) {
    popUpQueue.Clear();
    unanswered = nullptr;
    if (!clearSpecial) return;
    // Emptied along with the covers, since the pointer of a destroyed one could keep isBlocking
    // true.
    blockersActive.clear();
    Discard(blocker);
    Discard(fadebg);
}

void OtherPopUpManager::EnsureBlocker() {
    if (!blocker) blocker = CreateHidden<UIInputBlocker>(popUpParent);
}

void OtherPopUpManager::EnsureFade() {
    if (!fadebg) fadebg = CreateHidden<FadeBackground>(popUpParent);
}

void OtherPopUpManager::ActivateBlocker(bool state, bool displaySpinner, bool displayBackground,
                                        Action<> clickAction) {
    EnsureBlocker();
    if (state) {
        blockersActive.insert(blocker.get());
        blocker->Show(displaySpinner, displayBackground, std::move(clickAction));
    } else {
        blocker->Hide();
        blockersActive.erase(blocker.get());
    }
}

void OtherPopUpManager::FadeUI(float fadeduration, Action<Action<>> onFullyFaded, Color color,
                               Action<> OnFadeotFinished, const std::string& message) {
    // All fades share one cover, so each holds its turn until next runs. EnsureFade waits for that
    // turn as well, because ClearStack may have discarded the cover since the request.
    fadeQueue.AddAndRunSequentially([=, this](Action<> next) {
        EnsureFade();
        const UIModule* cover = fadebg.get();
        blockersActive.insert(cover);
        fadebg->FadeInAnimation(fadeduration, color, message, onFullyFaded, [=, this] {
            // The cover leaves the set before the callback, so OnFadeotFinished already finds
            // isBlocking false, unless the blocker is up too.
            blockersActive.erase(cover);
            SafeInvoke(OnFadeotFinished);
            next();
        });
    });
}

PopupAction OtherPopUpManager::ActionWrapper(PopupAction closeAction) {
    if (!closeAction) return [](Action<> close) { SafeInvoke(close); };
    return [this, closeAction](Action<> close) {
        ActivateBlocker(true);
        closeAction([this, close] {
            // Lowered before close runs: in the other order, a blocker raised by close would be
            // taken down again at once.
            ActivateBlocker(false);
            SafeInvoke(close);
        });
    };
}

void OtherPopUpManager::QueueAction(Action<> item) {
    // One that was hidden from outside will never be answered, and must not hold up the rest.
    if (unanswered && !unanswered->gameObject()->activeSelf()) {
        unanswered = nullptr;
        popUpQueue.EndTurn();
    }
    popUpQueue.Add(std::move(item));
}

PopupAction OtherPopUpManager::GetNextFromQueueAction(PopupAction closeAction) {
    return [this, wrapped = ActionWrapper(std::move(closeAction))](Action<> close) {
        // Cleared before the turn ends. Left set, this popup, once hidden, could make a later
        // QueueAction end a turn that is not its own.
        unanswered = nullptr;
        // The lambda captures by reference, so it is valid only while EndTurn is running.
        popUpQueue.EndTurn([&] { wrapped(close); });
    };
}

}  // namespace gorath
