#pragma once

#include <string>
#include <vector>

#include "base/Action.h"
#include "base/reflect/Fields.h"

namespace gorath {

class Button;
class GameObject;
class Label;

/// One of the settings popup's rows of buttons, which differ by platform and by the player's age.
/// A tapped button reports its own object.
struct ISettingButtons {
    using ClickHandler = Action<GameObject*>;

    virtual ~ISettingButtons() = default;
    /// Show or hide the row's buttons, but not its labels nor the achievements button, which the
    /// popup manages.
    virtual void Enable() { SetButtonsActive(true); }
    virtual void Disable() { SetButtonsActive(false); }
    virtual void SetupClickHooks(const ClickHandler& onClicked);

protected:
    /// In the order in which their taps are hooked.
    virtual std::vector<Ref<GameObject>> Buttons() const = 0;
    /// A button of the row that the popup shows and hides itself, by the games platform's sign-in.
    virtual const GameObject* ManagedByPopup() const { return nullptr; }

private:
    void SetButtonsActive(bool active) const;
};

/// What the two adult rows add: the social network's sign-in and the privacy choices. Kept in one
/// place, as the two rows have different bases and would otherwise repeat its fields and its two
/// operations; the platform's sign-in button itself stays a field of each row.
struct SocialSettingButtons {
    static void Describe(Fields<SocialSettingButtons>& fields);

    void UpdateFacebookLoginLabel(const std::string& text) const;
    /// The button's sprite in every state.
    void UpdateFacebookLoginUiButton(const std::string& sprite) const;

    Ref<GameObject> ConsentButtonGo;
    Ref<Label> FacebookLoginLabel;
    Ref<Button> FacebookLoginUiButton;
};

struct AndroidUnderageSettingButtons : ISettingButtons {
    static void Describe(Fields<AndroidUnderageSettingButtons>& fields);

    void UpdateGooglePlayLoginLabel(const std::string& text) const;

    Ref<GameObject> GooglePlayLoginButtonGo;
    Ref<GameObject> GetHelpGo;
    Ref<Label> GooglePlayLoginLabel;
    Ref<GameObject> AchievementButtonGo;

protected:
    std::vector<Ref<GameObject>> Buttons() const override;
    const GameObject* ManagedByPopup() const override { return AchievementButtonGo.get(); }
};

struct AndroidAdultSettingButtons : AndroidUnderageSettingButtons {
    static void Describe(Fields<AndroidAdultSettingButtons>& fields);

    Ref<GameObject> FacebookButtonGo;
    SocialSettingButtons social;

protected:
    std::vector<Ref<GameObject>> Buttons() const override;
};

struct IosUnderageSettingButtons : ISettingButtons {
    static void Describe(Fields<IosUnderageSettingButtons>& fields);

    Ref<GameObject> GetHelpGo;

protected:
    std::vector<Ref<GameObject>> Buttons() const override;
};

struct IosAdultSettingButtons : IosUnderageSettingButtons {
    static void Describe(Fields<IosAdultSettingButtons>& fields);

    Ref<GameObject> FacebookLoginButtonGo;
    SocialSettingButtons social;

protected:
    std::vector<Ref<GameObject>> Buttons() const override;
};

}  // namespace gorath
