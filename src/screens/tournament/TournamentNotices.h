#pragma once

#include <memory>
#include <string>

#include "ui/framework/popups/OkPopup.h"

namespace gorath {

class Label;
class SpriteWidget;
struct TournamentRewardItem;

/// The notice that a new tournament has begun, over the sky.
class TournamentStartPopup : public OkPopup {
public:
    static void Describe(Fields<TournamentStartPopup>& fields);

    void Init() override;
    using OkPopup::Show;
    /// Always without scale-in and modal, whatever is asked.
    void Show(const std::string& title, const std::string& message,
              const std::string& closeBtnMessage, PopupAction hideAction, bool scaleIn,
              ModalState modalState);

private:
    Ref<GameObject> _cloudsHolder;
};

/// The notice that the tournament is over, with the cup of the player's placement.
class TournamentEndPopup : public OkPopup {
public:
    static void Describe(Fields<TournamentEndPopup>& fields);

    void Init() override;
    using OkPopup::Show;
    /// Always without scale-in and modal, whatever is asked.
    void Show(const std::string& title, const std::string& message,
              const std::string& closeBtnMessage,
              const std::shared_ptr<TournamentRewardItem>& rewardItem, PopupAction hideAction,
              bool scaleIn, ModalState modalState);

    Ref<SpriteWidget> cup() const { return _cup; }

private:
    Ref<GameObject> _bgHolder;
    Ref<SpriteWidget> _cup;
    Ref<Label> _placementLabel;
};

}  // namespace gorath
