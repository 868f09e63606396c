/*
 * Checks VideoAdsManager against a simulated ad SDK, and the provider rotation on its own. Start
 * creates the manager and lets its first loads answer, Offer plays a rewarded video as a screen
 * would, and Events returns what was reported since the last call. Consent, region and fill must
 * be set before the manager is first asked for, because creating it already reads them and
 * requests ads. Loads and outcomes arrive on later frames, so a test has to Step before it looks
 * at them.
 */
#include "platform/ads/VideoAdsManager.h"

#include <gmock/gmock.h>

#include "base/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Random.h"
#include "foundation/config/Globals.h"
#include "foundation/sound/AudioSourceData.h"
#include "foundation/sound/GorathAudioLibrary.h"
#include "foundation/sound/GorathAudioManager.h"
#include "foundation/storage/SaveGame.h"
#include "platform/ads/VideoAdProvider.h"
#include "platform/sdk/EventSdk.h"
#include "platform/sdk/SystemInfo.h"
#include "support/ExpectedErrors.h"
#include "support/game/MenuTest.h"

namespace gorath {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Outcome = AdMediationSdk::Outcome;
using RewardType = VideoAdsManager::RewardType;

class VideoAdsManagerTest : public MenuTest {
protected:
    VideoAdsManagerTest() {
        // Read when the manager is created: "en_GB.UTF-8" yields region GB, which is tier 0. A
        // test that wants another region overrides it before its first call to instance().
        SystemInfo::current().locale = "en_GB.UTF-8";
        auto stand = std::make_unique<AdMediationSdk>();
        // The raw pointer is taken before the move, which leaves stand empty. Install owns the SDK
        // from then on, and sdk merely observes it.
        sdk = stand.get();
        AdMediationSdk::Install(std::move(stand));
    }

    /// Makes the manager as start-up does, and lets the first loads answer.
    VideoAdsManager& Start(bool hasFill) {
        // Set ahead of instance(), whose creation already requests both kinds of ad.
        sdk->hasFill = hasFill;
        VideoAdsManager& ads = VideoAdsManager::instance();
        ads.Init();
        ads.StartCachingVideo();
        // The answers to the loads come on the next frame.
        Step();
        // Discards the events of the start-up, so a test compares its own alone.
        Events();
        return ads;
    }

    /// The events of both services since the last call, as "name key=value".
    static std::vector<std::string> Events() {
        std::vector<std::string> texts;
        // Entries are grouped by service, analytics first, so a list compared with the result is
        // not ordered by time across the two.
        for (EventSdk* service : {&EventSdk::analytics(), &EventSdk::attribution()}) {
            for (const EventSdk::Entry& entry : service->recentEvents) {
                std::string& text = texts.emplace_back(entry.name);
                for (const auto& [key, value] : entry.parameters) text += " " + key + "=" + value;
            }
            // Emptying the list is what makes the next call begin where this one ended.
            service->recentEvents.clear();
        }
        return texts;
    }

    /// A caller as the results screen is: it plays, and only then raises its blocker and waits.
    std::optional<bool> Offer(VideoAdsManager& ads, RewardType reward) {
        // Three results are possible: unset when no video was played, false when one was played
        // but not completed, true when it was.
        std::optional<bool> outcome;
        if (!ads.PlayRewardedVideoIfAvailable(reward)) {
            ads.TryCachingVideosAgain();
            return outcome;
        }
        // Blocker and receiver are set after the play call has returned. This works because the
        // outcome comes on a later frame; one reported inside the call would find no receiver, and
        // the blocker would stay up.
        popups().ActivateBlocker(true, true, true);
        ads.OnVideoWatched = [&](bool watched) {
            ads.OnVideoWatched = {};
            outcome = watched;
            // Claimed through the service or not, the blocker goes.
            popups().ActivateBlocker(false);
        };
        // Two frames are enough for the video to be shown and its outcome reported.
        Step(2);
        return outcome;
    }

    AdMediationSdk* sdk = nullptr;
};

TEST_F(VideoAdsManagerTest, StartsTheSdkWithConsentAndLoadsBothKinds) {
    // Stored before Start, since the consent is passed to the SDK when the manager is created.
    SaveGame::LocalSettings().behavioralAdsAllowed = true;
    VideoAdsManager& ads = Start(false);
    EXPECT_TRUE(sdk->gdprConsent);
    // Differs from the string sent without consent in its third character: N here, Y there.
    EXPECT_EQ(sdk->usPrivacy, "1YNN");
    EXPECT_EQ(sdk->startedWith, Globals::AdMediationAppId);
    EXPECT_TRUE(ads.isInitialized());
    EXPECT_EQ(ads.countryTier(), 0);
    EXPECT_EQ(ads.currentVideoState(), VideoAdsManager::VideoState::Offline);
    // Two kinds requested at creation and two by StartCachingVideo make 4; the retry below adds
    // two more, giving 6.
    EXPECT_EQ(sdk->requests, 4) << "both kinds, at creation and again at start-up";
    ads.TryCachingVideosAgain();
    EXPECT_EQ(sdk->requests, 6);
    // A retry that finds nothing moves the state on from Offline, as left by the first loads, to
    // NoVideos.
    EXPECT_EQ(ads.currentVideoState(), VideoAdsManager::VideoState::NoVideos);
}

TEST_F(VideoAdsManagerTest, LoadsThatKeepFindingNothingAreLoggedOnceARun) {
    std::vector<std::string> lines;
    const int listener = Log::AddListener([&](LogLevel, std::string_view line) {
        // Keeps the lines that mention the manager, its nested listeners included, and ignores
        // other logging.
        if (line.find("VideoAdsManager") != std::string_view::npos) lines.emplace_back(line);
    });
    VideoAdsManager& ads = Start(false);
    // Repeats the same fruitless load. The matcher below counts copies, so a line logged again on
    // a later retry would fail the test.
    for (int retry = 0; retry < 3; ++retry) {
        ads.TryCachingVideosAgain();
        Step();
    }
    // Neither video is loaded, so these calls fail and must not add to the log either.
    ads.PlayRewardedVideoIfAvailable(RewardType::Chest);
    ads.PlayInterstitialVideoIfAvailable();
    Step();
    Log::RemoveListener(listener);

    // Index 0 is the tier of GB. The log line counts from one, which is why tier 0 is written
    // there as "Tier: 1".
    const std::string rewarded = Globals::GetRewardedVideoPlacementIDs(0);
    const std::string interstitial = Globals::GetInterstitialPlacementIDs(0);
    EXPECT_THAT(
        lines,
        testing::UnorderedElementsAre(
            "[VideoAdsManager] Region: GB Tier: 1",
            "[VideoAdsManager] Rewarded.Request(" + rewarded + ") - early",
            "[VideoAdsManager] Interstitial.Request(" + interstitial + ") - early",
            "VideoAdsManager TryCachingVideosAgain", "VideoAdsManager: ResetCurrentVideoState",
            "[VideoAdsManager.RewardedAdListener] OnRequestStart " + rewarded,
            "[VideoAdsManager.RewardedAdListener] OnUnavailable " + rewarded,
            "[VideoAdsManager.InterstitialAdListener] OnRequestStart " + interstitial,
            "[VideoAdsManager.InterstitialAdListener] OnUnavailable " + interstitial));
}

TEST_F(VideoAdsManagerTest, WithoutConsentTheSdkIsToldNoSaleAndFarRegionsAreTierThree) {
    SaveGame::LocalSettings().behavioralAdsAllowed = false;
    SystemInfo::current().locale = "pt_BR";
    // Creation alone is enough here: consent and tier are set without Init.
    VideoAdsManager& ads = VideoAdsManager::instance();
    EXPECT_FALSE(sdk->gdprConsent);
    EXPECT_EQ(sdk->usPrivacy, "1YYN");
    EXPECT_EQ(ads.countryTier(), 2);
}

// Codes are matched in upper case, so "de" lands in the last tier although "DE" is in the first.
// Unknown and empty regions go to the last tier too.
TEST_F(VideoAdsManagerTest, PlacesRegionsInTiers) {
    const std::pair<const char*, int> cases[] = {
        {"DE", 0}, {"US", 0}, {"NO", 0}, {"IT", 1}, {"FI", 1}, {"BR", 2}, {"de", 2}, {"", 2},
    };
    for (const auto& [region, tier] : cases) {
        EXPECT_EQ(VideoAdsManager::TierOfRegion(region), tier) << '"' << region << '"';
    }
}

// An unset watched stands for a video that was never played, as opposed to false for one that was
// not completed.
struct RewardedCase {
    bool hasFill;
    Outcome outcome;
    std::optional<bool> watched;
    std::vector<std::string> events;
};

class RewardedVideo : public VideoAdsManagerTest,
                      public testing::WithParamInterface<RewardedCase> {};

TEST_P(RewardedVideo, EndsWithTheBlockerDown) {
    const auto& [hasFill, outcome, watched, events] = GetParam();
    VideoAdsManager& ads = Start(hasFill);
    EXPECT_EQ(ads.IsVideoAvailable(), hasFill);
    sdk->nextOutcome = outcome;
    EXPECT_EQ(Offer(ads, RewardType::Chest), watched);
    // Holds in either case: without fill the blocker is never raised, and with fill the receiver
    // takes it down.
    EXPECT_FALSE(popups().isBlocking());
    EXPECT_EQ(Events(), events);
    EXPECT_EQ(ads.currentReward(), RewardType::None);
    // The receiver serves one video; left in place it would be called again for the next.
    EXPECT_FALSE(ads.OnVideoWatched);
}

// "Watched Video For Chest" is also sent for a skipped video, so it does not prove completion. The
// callback's value and the ad_view event tell the two apart. When showing fails, neither event is
// sent.
INSTANTIATE_TEST_SUITE_P(
    EachOutcome, RewardedVideo,
    testing::Values(
        RewardedCase{
            false, Outcome::Watched, std::nullopt, {"Video Attempt To Show FillAvailable=False"}},
        RewardedCase{true,
                     Outcome::Watched,
                     true,
                     {"Video Providers Show", "Video Attempt To Show FillAvailable=True",
                      "Watched Video For Chest", "ad_view ad_type=Rewarded"}},
        RewardedCase{true,
                     Outcome::Clicked,
                     true,
                     {"Video Providers Show", "Video Attempt To Show FillAvailable=True",
                      "Watched Video For Chest", "ad_click ad_type=Rewarded",
                      "Ad Clicked Video For Chest", "ad_view ad_type=Rewarded"}},
        RewardedCase{true,
                     Outcome::Skipped,
                     false,
                     {"Video Providers Show", "Video Attempt To Show FillAvailable=True",
                      "Watched Video For Chest"}},
        RewardedCase{true,
                     Outcome::FailsToShow,
                     false,
                     {"Video Providers Show", "Video Attempt To Show FillAvailable=True"}}));

// OnVideoWatched stays empty here, so the completion has nobody to call and must still finish,
// clearing the reward.
TEST_F(VideoAdsManagerTest, TheDoubleUpHasItsOwnEventsAndACompletionWithoutReceiverIsIgnored) {
    VideoAdsManager& ads = Start(true);
    sdk->nextOutcome = Outcome::Clicked;
    EXPECT_TRUE(ads.PlayRewardedVideoIfAvailable(RewardType::DoubleUp));
    // The reward is remembered while the video runs, because the events sent later are named after
    // it.
    EXPECT_EQ(ads.currentReward(), RewardType::DoubleUp);
    Step(2);
    // A subset check: the events common to all rewarded videos are covered by the cases above.
    EXPECT_THAT(Events(),
                testing::IsSupersetOf({"Watched Double Up Video", "Ad Clicked Double Up Video"}));
    EXPECT_EQ(ads.currentReward(), RewardType::None) << "once hidden";
}

TEST_F(VideoAdsManagerTest, AnInterstitialIsShownWhenLoadedAndAskedForOtherwise) {
    const struct {
        bool hasFill;
        Outcome outcome;
        std::vector<std::string> events;
    } cases[] = {
        {false, Outcome::Watched, {"Interstitial Attempt To Show FillAvailable=False"}},
        {true,
         Outcome::Watched,
         {"Interstitial Providers Show", "Interstitial Attempt To Show FillAvailable=True",
          "Main Screen Interstitial Shown", "ad_view ad_type=Interstitial"}},
        {true,
         Outcome::Clicked,
         {"Interstitial Providers Show", "Interstitial Attempt To Show FillAvailable=True",
          "Main Screen Interstitial Shown", "ad_view ad_type=Interstitial",
          "ad_click ad_type=Interstitial", "Main Screen Interstitial Clicked"}},
        {true,
         Outcome::FailsToShow,
         {"Interstitial Providers Show", "Interstitial Attempt To Show FillAvailable=True",
          "Main Screen Interstitial Shown"}},
    };
    VideoAdsManager& ads = Start(false);
    for (const auto& [hasFill, outcome, events] : cases) {
        sdk->hasFill = hasFill;
        // One manager serves all the cases, so each one loads again to pick up its own fill.
        ads.StartCachingVideo();
        Step();
        Events();
        // Counted after the loads have been requested, so the difference below belongs to the play
        // call.
        const int requests = sdk->requests;
        sdk->nextOutcome = outcome;
        // Returns true even without fill, unlike the rewarded call, which returns false then.
        EXPECT_TRUE(ads.PlayInterstitialVideoIfAvailable());
        Step(2);
        // Without an ad the call requests one, so the count rises by 1. With an ad it is shown,
        // and no new request is made within these two frames.
        EXPECT_EQ(sdk->requests, requests + (hasFill ? 0 : 1));
        EXPECT_EQ(Events(), events);
    }
}

TEST_F(VideoAdsManagerTest, AReadyVideoIsAnnounced) {
    VideoAdsManager& ads = Start(false);
    int announced = 0;
    ads.OnVideoCached.Connect([&] { ++announced; });
    ads.TryCachingVideosAgain();
    Step();
    // The load was answered, but without fill there is nothing to announce.
    EXPECT_EQ(announced, 0);
    sdk->hasFill = true;
    ads.TryCachingVideosAgain();
    Step();
    // The retry loads both kinds of ad, yet there is one announcement, not two.
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(ads.IsVideoAvailable());
}

TEST_F(VideoAdsManagerTest, AnAdSilencesTheGameAndTheSettingsBringItBack) {
    const Ref<GorathAudioPlayer> player = GorathAudioManager::instance()->player;
    player->Init(Spawn<GorathAudioLibrary>());
    player->library->clips = {std::make_shared<AudioClip>(std::vector<std::int16_t>(100), 1, 100)};
    AudioClipData effect;
    effect.clips = {{.libraryIndex = 0}};
    // Looping keeps both sources in use while the test runs.
    effect.looping = true;
    // A separate object with the same clip: the sources are told apart by the address of their
    // definition, so neither definition may be moved or replaced while it plays.
    AudioClipData music = effect;
    music.isMusic = true;
    effect.Play(0);
    music.Play(0);
    // Finds the source that plays the definition. A definition with no source gives false, so
    // expecting true also proves that it is playing.
    const auto muted = [&](const AudioClipData& definition) {
        for (const auto& source : player->audioSourceList) {
            if (source->clipData == &definition) return source->audioSource->mute;
        }
        return false;
    };

    VideoAdsManager::MuteSoundAndMusic();
    EXPECT_TRUE(muted(effect) && muted(music));
    // Changed while everything is muted, to show that unmuting reads the settings instead of
    // restoring what was audible before.
    SaveGame::LocalSettings().toggleMusic = false;
    VideoAdsManager::UnMuteSoundAndMusic();
    EXPECT_FALSE(muted(effect));
    EXPECT_TRUE(muted(music)) << "music stays off, as the settings say";
}

/// A provider of the old rotation, for its ordering.
struct FixedProvider : VideoAdProvider {
    FixedProvider(std::string name, int rank, int share)
        : name(std::move(name)), rank(rank), share(share) {}

    bool isInitialized() const override { return true; }
    void Init() override {}
    bool PlayVideoIfAvailable() override { return false; }
    void StopProvider() override {}
    bool IsStopped() const override { return false; }
    void ResumeProvider() override {}
    void StartCachingVideo() override {}
    std::string id() const override { return name; }
    void SetId(std::string value) override { name = std::move(value); }
    int weight() const override { return share; }
    void SetWeight(int value) override { share = value; }
    int priority() const override { return rank; }
    void SetPriority(int value) override { rank = value; }

    /// What a network would report over a video's life, in this order.
    void ReportEverything() {
        // The order matches the pairs in the handler test, so a handler's index there equals the
        // position of its list here.
        for (const auto* list : {&_onVideoAvailable, &_onVideoUnavailable, &_onTakeoverBegan,
                                 &_onTakeoverEnded, &_onVideoWatched, &_onCachingTimedOut}) {
            (*list)(*this);
        }
    }

    std::string name;
    // The rank is returned as the priority and the share as the weight; the sort reads both.
    int rank, share;
};

// Joins the ids, so that a whole order can be compared as one short text such as "ac".
std::string Order(const std::vector<std::shared_ptr<VideoAdProvider>>& providers) {
    std::string ids;
    for (const auto& provider : providers) ids += provider->id();
    return ids;
}

// Proves that Add and Remove of a pair work on the same list, and on the right one.
TEST(VideoAdRotation, EachHandlerPairReachesItsOwnList) {
    using Add = Connection (VideoAdProvider::*)(VideoAdProvider::Handler);
    using Remove = void (VideoAdProvider::*)(Connection);
    const std::pair<Add, Remove> pairs[] = {
        {&VideoAdProvider::AddVideoAvailableHandler, &VideoAdProvider::RemoveVideoAvailableHandler},
        {&VideoAdProvider::AddVideoUnavailableHandler,
         &VideoAdProvider::RemoveVideoUnavailableHandler},
        {&VideoAdProvider::AddTakeoverBeganHandler, &VideoAdProvider::RemoveTakeoverBeganHandler},
        {&VideoAdProvider::AddTakeoverEndedHandler, &VideoAdProvider::RemoveTakeoverEndedHandler},
        {&VideoAdProvider::AddVideoWatchedHandler, &VideoAdProvider::RemoveVideoWatchedHandler},
        {&VideoAdProvider::AddCachingTimedOutHandler,
         &VideoAdProvider::RemoveCachingTimedOutHandler},
    };
    FixedProvider provider("a", 1, 1);
    std::string heard;
    std::vector<Connection> connections;
    // Connected in reverse, so that a pair wired to its list's neighbour shows in the order.
    for (int i = std::ssize(pairs) - 1; i >= 0; --i) {
        // Each handler adds the provider's id and its own index, for example "a0". If pair 1 were
        // wired to list 0, its handler would be connected first there and "a1" would come before
        // "a0".
        connections.push_back((provider.*pairs[i].first)(
            [&heard, i](VideoAdProvider& from) { heard += from.id() + std::to_string(i); }));
    }
    provider.ReportEverything();
    EXPECT_EQ(heard, "a0a1a2a3a4a5");

    heard.clear();
    // The connections were stored from the last pair to the first, so pair 0 finds its own at
    // index 5 and pair 5 at index 0.
    for (int i = 0; i < std::ssize(pairs); ++i) {
        (provider.*pairs[i].second)(connections[std::ssize(pairs) - 1 - i]);
    }
    provider.ReportEverything();
    // Silence means that each removal reached the list its handler was on.
    EXPECT_EQ(heard, "");
}

// The two parts fall back separately: "x;70" takes the default priority 9 but keeps weight 70, and
// "2;-5" keeps priority 2 but takes the default weight 8. Without a separator, as in "3", both
// defaults apply and no error is logged.
TEST(VideoAdRotation, ReadsPrioritiesAndWeights) {
    const struct {
        const char* text;
        int priority, weight;
        const char* error;
    } cases[] = {
        {"1;70", 1, 70, nullptr},
        {"x;70", 9, 70, "Priority input string is not a sequence of digits"},
        {"2;-5", 2, 8, "Weight input string is not a sequence of digits"},
        {"3", 9, 8, nullptr},
        {"", 9, 8, nullptr},
    };
    for (const auto& [text, priority, weight, error] : cases) {
        if (error) ExpectError(error);
        // Starting from 0 shows that the function writes the defaults itself, as no case expects
        // 0.
        int readPriority = 0, readWeight = 0;
        VideoAdProvider::SetVideoProviderData(text, 9, 8, readPriority, readWeight);
        EXPECT_EQ(readPriority, priority) << text;
        EXPECT_EQ(readWeight, weight) << text;
    }
}

TEST(VideoAdRotation, OrdersByPriorityThenByWeightedChance) {
    // A fixed seed makes the weighted draws the same on every run.
    RandomGenerator random(7);
    const auto make = [](const char* id, int priority, int weight) {
        return std::make_shared<FixedProvider>(id, priority, weight);
    };
    // A lower number goes first, so "a" with 1 precedes "c" with 3, while "z" with priority 0 is
    // left out altogether.
    EXPECT_EQ(Order(VideoAdProvider::SortListUsingTheWeightSystem(
                  {make("c", 3, 1), make("z", 0, 1), make("a", 1, 1)}, random)),
              "ac");
    EXPECT_EQ(Order(VideoAdProvider::SortListUsingTheWeightSystem(
                  {make("a", 1, 0), make("b", 1, 0), make("c", 1, 0)}, random)),
              "abc")
        << "no weight keeps the order";
    // Within one priority the weights decide: 0 against 100 must put "b" first on every draw.
    // Repeating it guards against an order that came out right by chance.
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(Order(VideoAdProvider::SortListUsingTheWeightSystem(
                      {make("a", 1, 0), make("b", 1, 100)}, random)),
                  "ba");
    }
    EXPECT_THAT(VideoAdProvider::SortListUsingTheWeightSystem({}, random), IsEmpty());
}

TEST_F(VideoAdsManagerTest, TheRotationKnowsNoProvider) {
    VideoAdsManager& ads = Start(false);
    // The names are listed, but none of them resolves to a provider, so the sorted list is empty
    // and the look-ups below return null.
    EXPECT_THAT(ads.GetProviderList(), ElementsAre("network", "analytics"));
    EXPECT_THAT(ads.GetSortedListOfProviders(ads.GetProviderList()), IsEmpty());
    EXPECT_EQ(ads.GetNextProvider(), nullptr);
    EXPECT_EQ(ads.GetCurrentProvider(), nullptr);
    EXPECT_EQ(ads.GetLastShownProvider(), nullptr);
    ExpectError("Unknown provider");
    FixedProvider stranger("x", 1, 1);
    // An unknown provider logs an error and yields an empty id.
    EXPECT_EQ(ads.GetProviderId(&stranger), "");

    // The takeover handlers change the state without checking who calls, so a provider outside the
    // rotation will do.
    ads.OnProviderTakeoverBegan(stranger);
    EXPECT_EQ(ads.state(), VideoAdsManager::State::TakeoverActive);
    ads.OnProviderTakeoverEnded(stranger);
    EXPECT_EQ(ads.state(), VideoAdsManager::State::Initialized);
    std::optional<bool> watched;
    ads.OnVideoWatched = [&](bool full) { watched = full; };
    ads.FakeOnProviderVideoWatched();
    // The receiver is called on the next frame, not inside the call; the unset value tells "not
    // yet called" from "called with false".
    EXPECT_EQ(watched, std::nullopt) << "a frame later";
    Step();
    EXPECT_EQ(watched, true);
}

}  // namespace
}  // namespace gorath
