#pragma once

#include <vector>

#include "base/Event.h"
#include "ui/framework/popups/PopupAction.h"
#include "ui/framework/root/GlobalUIModule.h"

namespace gorath {

class ScaleTween;
class TouchArea;

/// A window over the present screen. It never closes by itself: being asked to close runs its hide
/// action, which decides.
class Popup : public GlobalUIModule {
public:
    /// What becomes of a tap beside the popup: it passes, is swallowed, or asks the popup to close.
    enum class ModalState { NoModal, ModalBlock, ModalHide };

    static void Describe(Fields<Popup>& fields);

    static Event<Popup*>& OnPopupShow();
    static Event<Popup*>& OnPopupClose();
    /// The open popups, oldest first.
    static const std::vector<Ref<Popup>>& ActivePopups();
    /// Hides them all, without their hide actions.
    static void ClosePopups();
    /// Forgets them all, without hiding any.
    static void ClearPopups();

    void Init() override;
    using UIModule::Show;
    void Show(bool scaleIn, ModalState modalState);
    void Hide() override;
    void OnBackPressed(bool removeFromStack) override;

    /// Asks the popup to close, as its close button does.
    void HideWithAction();

protected:
    /// Hides the popup, unless it has since been destroyed or opened anew for somebody else.
    Action<> CloseOperation();

    /// Empty closes at once.
    PopupAction HideAction;
    Ref<TouchArea> modalCollider;
    Ref<Transform> _bodytransform;
    /// Its own placement, kept when it is made.
    Ref<Transform> cachedTransform;

private:
    void FinishOpening(bool scaleIn, ModalState modalState);

    Ref<ScaleTween> scaleTweener;
    int timesOpened = 0;
};

}  // namespace gorath
