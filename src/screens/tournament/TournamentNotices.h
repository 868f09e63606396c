#pragma once

#include <memory>
#include <string>

#include "ui/framework/popups/OkPopup.h"

namespace gorath {

class Label;
class MysteryBoxItem;
class UiMeshRenderer;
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

    /// The 3D reward, made on the first show and kept.
    Ref<MysteryBoxItem> reward() const { return item; }

private:
    /// Shows the placing on the cup, and brings it in.
    void ShowCup(const std::shared_ptr<TournamentRewardItem>& rewardItem);

    Ref<UiMeshRenderer> _meshRenderer;
    Ref<GameObject> _cupHolder;
    Ref<GameObject> _bgHolder;
    Ref<MysteryBoxItem> item;
};

}  // namespace gorath
