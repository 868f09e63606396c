#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace gorath {

/// Runs a list of steps one after another behind a progress bar. The steps share `fullduration` by
/// their weights, and none ends before its share has passed, so the bar fills evenly.
class ProgressLoader : public Component {
public:
    using Print = Action<std::string>;
    /// Calls its first argument exactly once, when it is done. There is no time-out.
    using Step = Action<Action<>, Print>;

    struct LoadAction {
        Step action;
        int estimatedUnits = 0;
        /// Shown when the step starts.
        std::string step;
    };

    static void Describe(Fields<ProgressLoader>& fields);

    void AddLoadAction(int estimatedUnits, Step loadAction, std::string step = {});
    /// For a step that is done when it returns.
    void AddLoadAction(int estimatedUnits, Action<> loadAction, std::string step = {});
    void ClearLoaderActions() { LoadActions.clear(); }
    /// The run behind `Load`. The list is read afresh, by index, at every step, so steps that a
    /// step appends still run.
    void ExecuteLoadActions(std::vector<LoadAction>& loadActions, Action<> loaded,
                            Action<float> progressAction, Print intermediateMessages);

    /// Runs the list and empties it. Every output is optional; without a bar no step is held back.
    /// Deactivating the object abandons the run.
    void Load(Action<> finishAction, Action<float> progressAction = {},
              Print intermediateMessages = {});

    float fullduration = 3;
    std::vector<LoadAction> LoadActions;

private:
    struct Run;

    void RunStep(Run run, std::size_t index);
    void AdvanceBar(const Run& run, int units, Action<> done);
    void Finish(const Run& run);
};

}  // namespace gorath
