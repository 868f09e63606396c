#pragma once

#include "engine/scene/Component.h"

namespace gorath {

class Text;
struct TutorialMatchData;

/// A button of the tutorial scene that starts one tutorial match.
class DevTutorialButtonController : public Component {
public:
    static void Describe(Fields<DevTutorialButtonController>& fields);

    /// Labels the button with its number, counted from 1, and the match's name.
    void Init(int index, const TutorialMatchData& tutorialMatchData);

    Ref<Text> buttonText;
    int tutorialID = -1;

private:
    void Awake() override;
};

}  // namespace gorath
