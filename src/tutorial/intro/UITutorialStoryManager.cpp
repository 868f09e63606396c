/*
 * Loads a story object, instantiates it and keeps a reference to its controller. That single
 * reference answers whether the story has finished and names the object to destroy on closing.
 * TutorialStoryTest takes the same path from its Start.
 */
#include "tutorial/intro/UITutorialStoryManager.h"

#include "base/reflect/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "tutorial/intro/UITutorialStoryController.h"

namespace gorath {

void UITutorialStoryManager::Describe(Fields<UITutorialStoryManager>& fields) {
    fields.Base<Component>();
}
GORATH_REGISTER(UITutorialStoryManager);

void UITutorialStoryManager::InitTutorialStory(int tutorialMatchID) {
    // Any other ID returns before the close below, so a story already showing is left alone.
    if (tutorialMatchID != 0) return;
    // A story asked for twice would otherwise leave the first one on screen with nothing to
    // close it.
    CloseTutorialStory();
    const auto story = Resources::Load<GameObject>(firstStoryResource);
    if (!story) return;
    const Ref<GameObject> created = Instantiate(story.get(), static_cast<Transform*>(nullptr));
    tutorialStoryController = created->GetComponent<UITutorialStoryController>();
}

bool UITutorialStoryManager::isDone() const {
    // False before a story is created and again after it is closed, not just while one plays.
    return tutorialStoryController && tutorialStoryController->isDone;
}

void UITutorialStoryManager::CloseTutorialStory() {
    if (tutorialStoryController) Destroy(tutorialStoryController->gameObject());
    tutorialStoryController = nullptr;
}

void TutorialStoryTest::Describe(Fields<TutorialStoryTest>& fields) {
    fields.Base<Component>();
}
GORATH_REGISTER(TutorialStoryTest);

void TutorialStoryTest::Start() {
    UITutorialStoryManager::instance()->InitTutorialStory(0);
}

}  // namespace gorath
