#pragma once

#include "tutorial/CoreGameTutorialController.h"

namespace gorath {

/// The rules of the running tutorial match; null in any other match.
inline const TutorialRuleData* TutorialRules() {
    const Ref<CoreGameTutorialController> tutorial = CoreGameTutorialController::instance();
    return tutorial && tutorial->isTutorial() ? &tutorial->data->rules : nullptr;
}

}  // namespace gorath
