#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace gorath {

class Image;
class Text;
class UIPizzaHPSliceController;

/// One village's health: slices round a number, which crack and vanish as it falls.
class UIPizzaHPSliceManager : public Component {
public:
    static void Describe(Fields<UIPizzaHPSliceManager>& fields);

    void Init(int health);
    /// True when a slice has just gone.
    bool SetHP(int hp);

    int startingHP = 0;
    int currentHP = 0;

private:
    void Flash(int loss);
    void StartCriticalPulse();
    bool Redraw();

    /// From the last to go to the first.
    std::vector<Ref<UIPizzaHPSliceController>> slices;
    Ref<Text> textHP;
    /// The glow and the progress may be absent.
    Ref<Image> backgroundGlow;
    Ref<Image> backgroundProgress;
    Ref<Image> backgroundCritical;
};

}  // namespace gorath
