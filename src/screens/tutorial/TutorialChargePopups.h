#pragma once

#include <string>
#include <vector>

#include "ui/framework/popups/OkPopup.h"

namespace gorath {

class ParticleSystem;
class ScaleTween;
class SpriteWidget;
class Widget;
class TransformTween;

/// A popup that lets something fly into the menu's icon of a feature that has just opened. It needs
/// no tap: once the flying model has shrunk into the icon, it runs its hide action, which gets the
/// popup's close operation like a close button's would.
class TutorialChargePopup : public OkPopup {
public:
    static void Describe(Fields<TutorialChargePopup>& fields);

    using UIModule::Show;
    /// Always shown without scaling in, and blocking the menu behind, whatever is asked.
    void Show(const std::string& title, const std::string& message,
              const std::string& closeBtnMessage, GameObject* iconGameObject,
              PopupAction hideAction, bool scaleIn = false,
              ModalState modalState = ModalState::ModalBlock);
    void Init() override;
    /// Lands the flight at once, which closes the popup as its end would.
    void OnBackPressed(bool removeFromStack) override;

protected:
    /// Before the flight starts, toward `icon`.
    virtual void Prepare(GameObject* icon) = 0;
    /// The model has reached the icon.
    virtual void OnLanded() {}
    /// The flight's scale tween has ended, just before the popup closes itself.
    virtual void OnModelShrunk() {}

    Ref<Widget> _backBackground;
    /// How much the background dims, as its template has it.
    float backAlpha = 1;
    Ref<ParticleSystem> _chargeEffect;
    Ref<ScaleTween> _modelTweenScale;
    Ref<TransformTween> _tweenTransform;

private:
    void Land();
    void Shrunk();
};

/// The charges of the hero's power, or of mana: the message box gives way to the charge, which
/// flies into the menu's charge icon; the icon is hidden until it is there.
class TutorialConsumableChargesPopup : public TutorialChargePopup {
public:
    static void Describe(Fields<TutorialConsumableChargesPopup>& fields);

protected:
    void Prepare(GameObject* icon) override;
    void OnLanded() override;
    void OnModelShrunk() override;

    Ref<GameObject> _popupContainer;
    Ref<GameObject> _chargeModel;
    Ref<GameObject> icon;
};

class TutorialPowerChargesPopup : public TutorialConsumableChargesPopup {
public:
    static void Describe(Fields<TutorialPowerChargesPopup>& fields);
};

class TutorialManaChargesPopup : public TutorialConsumableChargesPopup {
public:
    static void Describe(Fields<TutorialManaChargesPopup>& fields);
};

/// The player's upgrades: their icons gather and fly into the profile button.
class TutorialProfilePopup : public TutorialChargePopup {
public:
    static constexpr float DELAY_BEFORE_FADE_UI = 2.5f;
    static constexpr float UI_FADE_DURATION = 0.5f;

    static void Describe(Fields<TutorialProfilePopup>& fields);

protected:
    void Prepare(GameObject* icon) override;

    std::vector<Ref<SpriteWidget>> _ui2DSprites;
};

}  // namespace gorath
