#pragma once

#include <string>

#include "base/reflect/Fields.h"
#include "ui/framework/popups/OkPopup.h"

namespace gorath {

/// A message with an action button beside its close button, that invites the player to do
/// something once the tutorial is over. Both buttons hand their action the popup's close
/// operation; without an action, the action button simply closes the popup.
class TutorialActionPopup : public OkPopup {
public:
    static void Describe(Fields<TutorialActionPopup>& fields);

    void Init() override;
    using UIModule::Show;
    /// Always shown without scaling in, and blocking the menu behind.
    void Show(const std::string& title, const std::string& message, const std::string& actionText,
              const std::string& closeBtnMessage, PopupAction hideAction, PopupAction action,
              bool scaleIn = false);

protected:
    /// The names that the rating and hero popups give their action button.
    template <class T>
    static void DescribeRateFields(Fields<T>& fields) {
        fields.template Base<TutorialActionPopup>();
        fields.Add("rateLabel", &T::actionLabel);
        fields.Add("rateAppBtn", &T::actionObject);
    }
    /// Whether the popup lays the morning sky behind itself.
    virtual bool HasBackground() const { return true; }
    /// The member's own action: `LoginAction` or `RateAppAction`.
    virtual PopupAction& ButtonAction() = 0;

    Ref<Label> actionLabel;
    Ref<GameObject> actionObject;
    Ref<GameObject> bgHolder;
};

/// Invites the player to log in to the social network.
class TutorialFBLoginPopup : public TutorialActionPopup {
public:
    static void Describe(Fields<TutorialFBLoginPopup>& fields);

    PopupAction LoginAction;

protected:
    PopupAction& ButtonAction() override { return LoginAction; }
};

/// Invites the player to rate the game in the store.
class TutorialRateAppPopup : public TutorialActionPopup {
public:
    static void Describe(Fields<TutorialRateAppPopup>& fields);

    PopupAction RateAppAction;

protected:
    PopupAction& ButtonAction() override { return RateAppAction; }
};

/// Invites the player to follow the game's page on the social network.
class TutorialLikeFacebookPagePopup : public TutorialActionPopup {
public:
    static void Describe(Fields<TutorialLikeFacebookPagePopup>& fields);

    PopupAction RateAppAction;

protected:
    PopupAction& ButtonAction() override { return RateAppAction; }
};

/// Tells the player that a new hero can be bought.
class TutorialGorathUnlockPopup : public TutorialActionPopup {
public:
    static void Describe(Fields<TutorialGorathUnlockPopup>& fields);

    PopupAction RateAppAction;

protected:
    bool HasBackground() const override { return false; }
    PopupAction& ButtonAction() override { return RateAppAction; }
};

}  // namespace gorath
