/*
 * Runs the bundle manager against a local HTTP server that hands out small JSON bundles from a
 * map. A test starts a load or a prewarm, steps frames until it is done and then looks at the
 * loaded bundles, the answer and the preferences. Downloads take real time while the manager's
 * work goes on in frames, so several tests sleep and step in turn. The tests cover variants and
 * use counts, waiting tasks, failed downloads, timeouts and the address for each platform.
 */
#include "app/bundles/ContentBundleManager.h"

#include <gmock/gmock.h>

#include <chrono>
#include <map>
#include <optional>
#include <thread>
#include <utility>

#include "app/OnlineSettingsValues.h"
#include "base/text/Str.h"
#include "engine/storage/Preferences.h"
#include "foundation/config/Globals.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/StaticDataManager.h"
#include "gamedata/heroes/GorathData.h"
#include "platform/device/DeviceUtility.h"
#include "service/DownloadResult.h"
#include "support/ExpectedErrors.h"
#include "support/game/NetworkTest.h"

namespace gorath {
namespace {

// Gives each test cleared preferences, built-in game data and a server with one pack per hero.
// Tests may edit `files` after construction, because the server looks a name up when the request
// comes.
class ContentBundleManagerTest : public NetworkTest {
protected:
    ContentBundleManagerTest() {
        DeviceUtility::Init();
        Preferences::DeleteAll();
        Globals::SetServerState(Globals::ServerState::LOCAL);
        StaticDataManager::instance()->Init(StaticDataManager::ReadBuiltIn());
        for (const std::string hero : {"death", "ent", "giant", "genie", "robot"}) {
            // For `ent` this makes `entpack`, holding `ent_prefab` with one child, `Model`.
            files[hero + "pack"] =
                R"({"assets": {")" + hero + R"(_prefab": {"children": {"Model": {}}}}})";
        }
        // The group catches what follows the last slash, so the folders before a bundle's name do
        // not matter. A name that is not in the map gets a 404.
        server->Get(".*/([^/]+)",
                    [this](const httplib::Request& request, httplib::Response& reply) {
                        const auto file = files.find(request.matches[1]);
                        if (file == files.end()) return void(reply.status = 404);
                        reply.set_content(file->second, "application/json");
                    });
        server.Start();
        manager->SetSourceAssetBundleURL(server.uri("/cdn").ToString());
    }

    void Finish(const std::shared_ptr<AssetBundleLoadOperation>& operation) {
        // A failed ASSERT leaves this helper alone; the calling test goes on.
        ASSERT_TRUE(Await([&] { return operation->IsDone(); }));
    }
    bool IsLoaded(const std::string& name) const {
        std::string error;
        return manager->GetLoadedAssetBundle(name, error);
    }
    // The answer may come many frames later, so it is kept in `result`, which is empty until then.
    void BeginPrewarm() {
        manager->CheckForNewAssets();
        manager->PrewarmAssets([this](const DownloadResult& answer) { result = answer; });
    }

    const Ref<ContentBundleManager> manager = ContentBundleManager::instance();
    // The manifest under `all` makes `entpack` depend on `bark.low`. `bark.low` and `bark.high`
    // are two variants of one bundle, and the second holds a scene instead of assets.
    std::map<std::string, std::string> files = {
        {"all",
         R"({"assets": {"AssetBundleManifest": {"bundles": {"entpack": ["bark.low"], "bark.low": [], "bark.high": []}}}})"},
        {"bark.low", R"({"assets": {"a": {}}})"},
        {"bark.high", R"({"scenes": {"Grove": {"children": {"Oak": {}}}}})"},
    };
    std::optional<DownloadResult> result;
};

TEST_F(ContentBundleManagerTest, ABundleBringsTheWantedVariantsAndStaysWhileItIsUsed) {
    // The manifest names `bark.low`, but with `high` active `bark.high` is loaded in its place.
    manager->ActiveVariants({"high"});
    Finish(manager->Initialize("all"));
    // Asked for twice on purpose: the bundle then counts two uses, and the asset's name is found
    // although its case differs from that in the file.
    manager->LoadAssetAsync("entpack", "Ent_prefab", typeid(GameObject));
    const auto load = manager->LoadAssetAsync("entpack", "Ent_prefab", typeid(GameObject));
    Finish(load);
    EXPECT_EQ(load->GetAsset<GameObject>()->children().at(0)->name(), "Model");
    EXPECT_FALSE(load->GetAsset<AssetBundleManifest>()) << "asked for as another type";
    EXPECT_FALSE(IsLoaded("bark.low"));

    // The first unload leaves one use, so the pack and its dependency stay. The second drops both.
    manager->UnloadAssetBundle("entpack");
    EXPECT_TRUE(IsLoaded("entpack") && IsLoaded("bark.high"));
    manager->UnloadAssetBundle("entpack");
    EXPECT_FALSE(IsLoaded("entpack") || IsLoaded("bark.high"));

    // Loads the bundle anew, as the unload above let it go.
    Finish(manager->LoadLevelAsync("bark.high", "Grove", true));
    EXPECT_TRUE(GameObject::Find("Oak"));
}

TEST_F(ContentBundleManagerTest, AnAssetAtHandIsGivenAsItsOwnTypeOnly) {
    // Needs neither a manifest nor a download, so it is done from the first update.
    AssetBundleLoadAssetOperationSimulation atHand("vexlo/prefabs/modules/gorathselectorcontroller",
                                                   typeid(GameObject));
    EXPECT_FALSE(atHand.Update());
    EXPECT_TRUE(atHand.IsDone());
    EXPECT_TRUE(atHand.GetAsset<GameObject>());
    EXPECT_FALSE(atHand.GetAsset<AssetBundleManifest>());
}

// The operation is taken by value, so the coroutine keeps it alive while it waits. The flag is a
// plain pointer and must outlive the task.
Task WaitAndNote(std::shared_ptr<AssetBundleLoadOperation> operation, bool* wasDone) {
    co_await WaitFor(operation);
    *wasDone = operation->IsDone();
}

TEST_F(ContentBundleManagerTest, ATaskThatWaitsForALoadGoesOnOnceItIsDone) {
    bool atHandDone = false;
    const auto atHand = std::make_shared<AssetBundleLoadAssetOperationSimulation>(
        "vexlo/prefabs/modules/gorathselectorcontroller", typeid(GameObject));
    EXPECT_EQ(atHand->Current(), nullptr);
    // The task runs inside `StartTask` as far as its first real wait. There is none here, so the
    // flag is set before the call returns.
    manager->StartTask(WaitAndNote(atHand, &atHandDone));
    EXPECT_TRUE(atHandDone) << "what is done goes on at once";

    bool manifestDone = false;
    const auto manifest = manager->Initialize("all");
    manager->StartTask(WaitAndNote(manifest, &manifestDone));
    EXPECT_FALSE(manifestDone);
    Finish(manifest);
    // The operation can be done before the waiting task has had its turn, so one more frame is
    // stepped.
    Step(1, 0);
    EXPECT_TRUE(manifestDone);
}

TEST_F(ContentBundleManagerTest, NothingArrivesWhileCheckingIsOff) {
    manager->ToggleContinuousChecking(false);
    const auto manifest = manager->Initialize("all");
    // The sleeps give the server real time to answer, so a manifest that is still not done shows
    // the effect of the switch and not of a slow download.
    for (int frame = 0; frame < 200; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Step(1, 0);
    }
    EXPECT_FALSE(manifest->IsDone());
    manager->ToggleContinuousChecking(true);
    Finish(manifest);
}

TEST_F(ContentBundleManagerTest, APrewarmIsRecordedAndNotRepeatedForTheSameVersion) {
    Finish(manager->Initialize("all"));
    BeginPrewarm();
    ASSERT_TRUE(Await([&] { return result.has_value(); }));
    EXPECT_EQ(result, DownloadResult::Success);
    // The prewarm fetches the packs but does not keep them loaded.
    EXPECT_FALSE(IsLoaded("entpack"));

    // The stored version is changed in case alone, which must still count as the same version.
    Preferences::SetString("assetbundleversion",
                           Str::ToUpper(Preferences::GetString("assetbundleversion")));
    manager->CheckForNewAssets();
    EXPECT_FALSE(manager->shouldRedownload);
    EXPECT_EQ(Preferences::GetString("prewarmdone"), "true");
}

TEST_F(ContentBundleManagerTest, ADamagedDependencyFailsThePrewarm) {
    ExpectError("bark.low is not a valid asset bundle.");
    // No variant is active, so `entpack` takes `bark.low` as the manifest has it. The pack itself
    // is intact, and the failure comes from its dependency.
    files["bark.low"] = "<html>";
    Finish(manager->Initialize("all"));
    BeginPrewarm();
    ASSERT_TRUE(Await([&] { return result.has_value(); }));
    EXPECT_EQ(result->ErrorCode, DownloadResult::CDN_ERROR);
    // A failed prewarm records no version, so it does not pass for a finished one.
    EXPECT_FALSE(Preferences::HasKey("assetbundleversion"));
}

TEST_F(ContentBundleManagerTest, OfTwoFailedPacksThePrewarmReportsTheLaterHerosPack) {
    Finish(manager->Initialize("all"));
    const std::vector<GorathData*> heroes = InterfaceStaticData::GetAllGorathData(false);
    ASSERT_GE(heroes.size(), 2u);
    // The packs are named by the heroes' lower-case reference names, as in the fixture's map.
    const std::string first = Str::ToLower(heroes.front()->referenceName) + "pack";
    const std::string last = Str::ToLower(heroes.back()->referenceName) + "pack";
    // With both packs out of the map the server answers 404 for them.
    files.erase(first);
    files.erase(last);
    BeginPrewarm();
    // Both failures must arrive in the same pass, so the downloads finish while checking is off.
    manager->ToggleContinuousChecking(false);
    for (int frame = 0; frame < 200; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Step(1, 0);
    }
    // Names the last hero's pack alone, although the first one failed as well.
    ExpectError("Failed downloading bundle " + last);
    manager->ToggleContinuousChecking(true);
    ASSERT_TRUE(Await([&] { return result.has_value(); }));
    EXPECT_EQ(result->ErrorCode, DownloadResult::CDN_ERROR);
}

TEST_F(ContentBundleManagerTest, AFailedDownloadIsLoggedWhenTheLoadIsAskedWhetherItIsDone) {
    Finish(manager->Initialize("all"));
    const auto missing = manager->LoadAssetAsync("nopack", "None_prefab", typeid(GameObject));
    std::string error;
    // `GetLoadedAssetBundle` fills `error` once the download has failed. Waiting on that instead
    // of `IsDone` leaves the load itself unasked.
    ASSERT_TRUE(
        Await([&] { return !manager->GetLoadedAssetBundle("nopack", error) && !error.empty(); }));
    Step(1, 0);

    // Set up just before `IsDone`, since that question is what logs the failure.
    ExpectError("Failed downloading bundle nopack");
    EXPECT_TRUE(missing->IsDone());
}

TEST_F(ContentBundleManagerTest, TheTimeOutIsCheckedAfterEachFrame) {
    ExpectError("Please initialize AssetBundleManifest");
    OnlineSettingsValues::Settings& settings = OnlineSettingsValues::current();
    // The settings are shared, so the old limit is kept here and put back at the end.
    const int timeOut = std::exchange(settings.timeOutAssetBundleManager, 0);
    BeginPrewarm();
    // Even a limit of 0 leaves the prewarm unanswered until a frame has been stepped.
    EXPECT_FALSE(result) << "answered before a frame had passed";
    Step(1, 0);
    EXPECT_EQ(result, DownloadResult::TimedOut);
    settings.timeOutAssetBundleManager = timeOut;
}

TEST_F(ContentBundleManagerTest, WithoutAManifestThePrewarmTimesOut) {
    ExpectError("Please initialize AssetBundleManifest");
    BeginPrewarm();
    // Nothing is answered after 59 seconds, and after 61 the prewarm has timed out, so the limit
    // lies between the two.
    StepSeconds(59);
    EXPECT_FALSE(result);
    StepSeconds(2);
    EXPECT_EQ(result, DownloadResult::TimedOut);
}

}  // namespace
}  // namespace gorath

namespace gorath {
namespace {

TEST_F(ContentBundleManagerTest, BundlesLieInAFolderOfTheirPlatform) {
    struct Case {
        RuntimePlatform platform;
        const char* folder;
    };
    // Linux and Other have no folder of their own and give an empty name.
    for (const Case& c :
         {Case{RuntimePlatform::Android, "Android"}, Case{RuntimePlatform::IOS, "iOS"},
          Case{RuntimePlatform::MacOS, "OSX"}, Case{RuntimePlatform::Windows, "Windows"},
          Case{RuntimePlatform::Linux, ""}, Case{RuntimePlatform::Other, ""}}) {
        EXPECT_EQ(Utility::GetPlatformForAssetBundles(c.platform), c.folder);
    }
    Platform::Set(RuntimePlatform::IOS);
    std::optional<DownloadResult> answer;
    manager->DownloadAllGorathPacks([&](const DownloadResult& given) { answer = given; }, {});
    // The answer is there when the call returns, with no frame stepped in between.
    EXPECT_EQ(answer, DownloadResult::Success) << "in the frame it was asked";
    // The fixture set the address before the platform was changed, and by now it ends in the new
    // platform's folder.
    EXPECT_TRUE(manager->BaseDownloadingURL().ends_with("/iOS/")) << manager->BaseDownloadingURL();
    EXPECT_EQ(manager->Initialize(), nullptr);
    Platform::Set(RuntimePlatform::Linux);
    manager->SetSourceAssetBundleDirectory("/AssetBundles/");
    EXPECT_TRUE(manager->BaseDownloadingURL().starts_with("file://"));
    EXPECT_TRUE(manager->BaseDownloadingURL().ends_with("/AssetBundles/"));
}

}  // namespace
}  // namespace gorath
