#pragma once

#include "foundation/singletons/Monoton.h"

namespace gorath {

class UITutorialStoryController;

/// Shows the picture story that explains a battle before the first tutorial match.
class UITutorialStoryManager : public Monoton<UITutorialStoryManager> {
public:
    static void Describe(Fields<UITutorialStoryManager>& fields);

    static constexpr const char* firstStoryResource = "Core/Tutorial Stories/Tutorial Story 00";

    /// Only the first match has a story; it plays by itself once created.
    void InitTutorialStory(int tutorialMatchID);
    /// A story exists and has played to its end.
    bool isDone() const;
    void CloseTutorialStory();

    Ref<UITutorialStoryController> tutorialStoryController;
};

/// Starts the first match's story with its scene, for trying it by hand.
class TutorialStoryTest : public Component {
public:
    static void Describe(Fields<TutorialStoryTest>& fields);

private:
    void Start() override;
};

}  // namespace gorath
