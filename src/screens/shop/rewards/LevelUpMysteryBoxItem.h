#pragma once

#include <vector>

#include "screens/shop/rewards/MysteryBoxItem.h"

namespace gorath {

class TextureWidget;

/// The level reached, in digits standing on the reward's model.
class LevelUpMysteryBoxItem : public MysteryBoxItem {
public:
    /// Anchors for a number of one length, one a digit, the units last.
    struct NumberPlaceMent {
        static void Describe(Fields<NumberPlaceMent>& fields);
        std::vector<Ref<GameObject>> placements;
    };

    struct NumberPositions {
        static void Describe(Fields<NumberPositions>& fields);

        /// Puts the digits of `number` on the first layout of its length; a number longer than
        /// every layout shows `paragons` on the one-anchor layout instead.
        void Generate(int number);

        std::vector<NumberPlaceMent> NumberPlaceMents;
        /// By digit.
        std::vector<Ref<GameObject>> numbers;
        Ref<GameObject> paragons;
        std::vector<Ref<GameObject>> objects;
    };

    static void Describe(Fields<LevelUpMysteryBoxItem>& fields);

    void OnShow(const Wrapper& wrapper, Action<> callback) override;

    NumberPositions positions;
    /// The player's picture from the social network, beside the level.
    Ref<TextureWidget> _profilePicture;
};

}  // namespace gorath
