/*
 * Runs load steps in order while a progress value climbs from 0. Each step has two halves that run
 * in parallel, the work itself and a timed advance of the bar, and the next step starts once both
 * are done. A `Run` record, copied from step to step, carries the callbacks and the weight counted
 * so far, while the list of steps is only pointed to.
 */
#include "app/ProgressLoader.h"

#include <functional>
#include <utility>

#include "base/Log.h"
#include "base/reflect/Fields.h"
#include "foundation/SafeInvoke.h"
#include "foundation/flow/ActionQueue.h"
#include "foundation/flow/Delay.h"

namespace gorath {

struct ProgressLoader::Run {
    /// The bar's value after so many units of weight.
    float Progress(float units) const { return totalUnits > 0 ? units / float(totalUnits) : 0; }

    // Not owned: the caller's list has to outlive the run, since every step reads it again.
    std::vector<LoadAction>* loadActions = nullptr;
    Action<> loaded;
    Action<float> progressAction;
    Print print;
    int totalUnits = 0;
    int doneUnits = 0;
};

void ProgressLoader::Describe(Fields<ProgressLoader>& fields) {
    fields.Base<Component>();
    fields.Add("fullduration", &ProgressLoader::fullduration);
}
GORATH_REGISTER(ProgressLoader);

void ProgressLoader::AddLoadAction(int estimatedUnits, Step loadAction, std::string step) {
    LoadActions.push_back({std::move(loadAction), estimatedUnits, std::move(step)});
}

void ProgressLoader::AddLoadAction(int estimatedUnits, Action<> loadAction, std::string step) {
    // The wrapper is itself never empty, so an empty `loadAction` does not trigger the early end
    // that `RunStep` makes for an empty `Step`.
    const auto runAndComplete = [loadAction](Action<> done, Print) {
        SafeInvoke(loadAction);
        done();
    };
    AddLoadAction(estimatedUnits, runAndComplete, std::move(step));
}

void ProgressLoader::Load(Action<> finishAction, Action<float> progressAction,
                          Print intermediateMessages) {
    SetEnabled(true);
    ExecuteLoadActions(LoadActions, std::move(finishAction), std::move(progressAction),
                       std::move(intermediateMessages));
}

void ProgressLoader::ExecuteLoadActions(std::vector<LoadAction>& loadActions, Action<> loaded,
                                        Action<float> progressAction, Print intermediateMessages) {
    Run run{&loadActions, std::move(loaded), std::move(progressAction),
            [intermediateMessages](std::string text) { SafeInvoke(intermediateMessages, text); }};
    for (const LoadAction& entry : loadActions) run.totalUnits += entry.estimatedUnits;
    SafeInvoke(run.progressAction, 0.0f);
    RunStep(std::move(run), 0);
}

void ProgressLoader::RunStep(Run run, std::size_t index) {
    if (index >= run.loadActions->size()) return Finish(run);
    // A copy, since the step may change the list.
    const LoadAction entry = (*run.loadActions)[index];
    run.print(entry.step);
    // The early end goes through `Finish` too, so the list is emptied and `loaded` is called
    // although later steps never ran.
    if (!entry.action) {
        Log::Error("Loader finished early because of no callback");
        return Finish(run);
    }

    ActionQueue halves;
    halves.AddAction(std::bind_front(&ProgressLoader::AdvanceBar, this, run, entry.estimatedUnits));
    halves.AddAction([entry, print = run.print](Action<> done) { entry.action(done, print); });
    // Must follow the binding of `AdvanceBar`, whose copy of `run` keeps the old count as its
    // starting point, and precede the continuation, whose copy needs the new one.
    run.doneUnits += entry.estimatedUnits;
    halves.RunParallel([self = Ref(this), run, index] {
        if (self) self->RunStep(run, index + 1);
    });
}

void ProgressLoader::AdvanceBar(const Run& run, int units, Action<> done) {
    if (!run.progressAction) return done();
    // With weights 1 and 3 and a `fullduration` of 3, the steps get 0.75 and 2.25 seconds; halfway
    // through the second the bar shows (1 + 3 * 0.5) / 4 = 0.625.
    const float seconds = run.Progress(float(units)) * fullduration;
    ExtensionMethods::Delay(this, seconds, std::move(done), [run, units](float t) {
        run.progressAction(run.Progress(float(run.doneUnits) + float(units) * t));
    });
}

void ProgressLoader::Finish(const Run& run) {
    run.loadActions->clear();
    // Before the callback, which may start the next run.
    SetEnabled(false);
    SafeInvoke(run.loaded);
}

}  // namespace gorath
