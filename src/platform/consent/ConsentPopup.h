#pragma once

#include "ui/framework/popups/PopupWithCloseButton.h"

namespace gorath {

class Label;

/// Where the consent popup was opened from. It stands outside the class so that the popup manager
/// can name it without the popup.
enum class ConsentPopupSource { SettingsPopup, LoadingScreen };

/// Lets the player grant or refuse the three uses of their data. At the first start it follows the
/// age gate; later the settings open it.
class ConsentPopup : public PopupWithCloseButton {
public:
    using ConsentPopupSource = gorath::ConsentPopupSource;

    static constexpr float TextActiveAlpha = 1;
    static constexpr float TextInactiveAlpha = 0.3f;

    static void Describe(Fields<ConsentPopup>& fields);

    void Init() override;
    using PopupWithCloseButton::Show;
    void Show(PopupAction hideAction, ConsentPopupSource popupSource);

    void Format();
    void OnClickCheckmark1();
    void OnClickCheckmark2();
    void OnClickCheckmark3();
    /// Saves the choice; untouched, from the loading screen, that grants all three.
    void OnPlay();
    void SaveConsent() const;
    void OnPrivacyPolicy();

private:
    void Continue();

    Ref<Label> _legalText1, _legalText2, _legalText3;
    Ref<GameObject> _checkmark1, _checkmark2, _checkmark3;
    Ref<GameObject> _playText;
    Ref<GameObject> _playAndSelectText;
    Ref<GameObject> _closeButton;
    Ref<GameObject> _okText;

    bool _consent1 = false, _consent2 = false, _consent3 = false;
    bool _selectAllEnabled = true;
    ConsentPopupSource _popupSource = ConsentPopupSource::LoadingScreen;
    bool isFading = false;
};

}  // namespace gorath
