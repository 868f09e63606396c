#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace gorath {

class RandomGenerator;

/// One ad network of the rotation that came before mediation: it is configured with a priority
/// and a weight, and the manager tried the providers in order. No provider exists any more; the
/// class and its ordering stand ready.
class VideoAdProvider {
public:
    virtual ~VideoAdProvider() = default;

    virtual bool isInitialized() const = 0;
    virtual void Init() = 0;
    virtual bool PlayVideoIfAvailable() = 0;
    virtual void StopProvider() = 0;
    virtual bool IsStopped() const = 0;
    virtual void ResumeProvider() = 0;
    virtual void StartCachingVideo() = 0;
    virtual std::string id() const = 0;
    virtual void SetId(std::string value) = 0;
    virtual int weight() const = 0;
    virtual void SetWeight(int value) = 0;
    virtual int priority() const = 0;
    virtual void SetPriority(int value) = 0;
    virtual void OnPause() {}
    virtual void OnResume() {}

    /// Reads "priority;weight". A part that is no decimal number gives its default, logged; fewer
    /// than two parts give both defaults.
    static void SetVideoProviderData(const std::string& priorityString, int defaultPriority,
                                     int defaultWeight, int& priority, int& weight);
    /// The hidden host of the providers' tasks, made on first use.
    static Ref<Component> coroutineBehavior();

    /// By ascending priority from 1, each priority in a weighted draw; priorities below 1 drop out.
    static std::vector<std::shared_ptr<VideoAdProvider>> SortListUsingTheWeightSystem(
        const std::vector<std::shared_ptr<VideoAdProvider>>& list, RandomGenerator& random);
    /// A weighted draw without replacement.
    static std::vector<std::shared_ptr<VideoAdProvider>> OrderListOfSamePriorityByWeight(
        std::vector<std::shared_ptr<VideoAdProvider>> group, RandomGenerator& random);

    using Handler = Action<VideoAdProvider&>;

    /// Each pair connects to and disconnects from one of the provider's handler lists.
    Connection AddVideoAvailableHandler(Handler handler);
    void RemoveVideoAvailableHandler(Connection handler);
    Connection AddVideoUnavailableHandler(Handler handler);
    void RemoveVideoUnavailableHandler(Connection handler);
    Connection AddTakeoverBeganHandler(Handler handler);
    void RemoveTakeoverBeganHandler(Connection handler);
    Connection AddTakeoverEndedHandler(Handler handler);
    void RemoveTakeoverEndedHandler(Connection handler);
    Connection AddVideoWatchedHandler(Handler handler);
    void RemoveVideoWatchedHandler(Connection handler);
    Connection AddCachingTimedOutHandler(Handler handler);
    void RemoveCachingTimedOutHandler(Connection handler);

protected:
    /// Calls `handler` with the values, if it is set.
    template <class... Args>
    static void InvokeHandlerIfNotNull(const Action<Args...>& handler, Args... values) {
        if (handler) handler(values...);
    }

    Event<VideoAdProvider&> _onVideoAvailable;
    Event<VideoAdProvider&> _onVideoUnavailable;
    Event<VideoAdProvider&> _onTakeoverBegan;
    Event<VideoAdProvider&> _onTakeoverEnded;
    Event<VideoAdProvider&> _onVideoWatched;
    Event<VideoAdProvider&> _onCachingTimedOut;
};

/// A provider's id with its place in the rotation.
class ProviderSettings {
public:
    ProviderSettings(std::string id, int priority, int weight)
        : _id(std::move(id)), _weight(weight), _priority(priority) {}

    const std::string& id() const { return _id; }
    int weight() const { return _weight; }
    int priority() const { return _priority; }

private:
    std::string _id;
    int _weight;
    int _priority;
};

}  // namespace gorath
