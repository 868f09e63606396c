// The smaller pieces of the start-up: the developers' windows, the links, the advertising
// identifier.

#include <gmock/gmock.h>

#include <filesystem>

#include "app/GameManager.h"
#include "app/LoadSceneController.h"
#include "app/load/LoadModule.h"
#include "app/load/LoadScreen.h"
#include "app/load/SceneGuards.h"
#include "backend/auth/VexloAuth.h"
#include "devtools/BackendTestUIScript.h"
#include "devtools/ServerChooseModule.h"
#include "engine/host/Browser.h"
#include "engine/storage/Preferences.h"
#include "foundation/config/Globals.h"
#include "foundation/flow/ThreadPooling.h"
#include "foundation/storage/SaveGame.h"
#include "platform/device/DeviceUtility.h"
#include "platform/device/IDeviceUtilityPlatformBridge.h"
#include "platform/device/UrlOpener.h"
#include "support/game/MenuTest.h"

namespace gorath {
namespace {

using StartUpPiecesTest = MenuTest;

TEST_F(StartUpPiecesTest, TheTestWindowStepsThroughTheResultsAndBack) {
    BackendTestUIScript& window = *ui().backendTest;
    // Six different results and then the first again, so the seventh press proves that the list
    // wraps round.
    const std::vector<std::string> expected = {
        "TimedOut", "Failure", "CouldNotConnectServer", "UpdateTheApp", "ServerRunningOldVersion",
        "Success",  "TimedOut"};
    for (const std::string& name : expected) {
        window.Switch();
        EXPECT_EQ(GameManager::instance()->TestResult().ToString(), name);
    }
}

TEST_F(StartUpPiecesTest, OpensOnlyWebAddressesAndFallsBackToTheBuiltInOne) {
    // An address and the verdict expected from each of the two tests applied to it.
    struct Case {
        const char* url;
        bool isWeb;
        bool isStorePage;
    };
    // A web address passes both tests, while the store schemes pass only the second. The other
    // rows fail both: a space or line break inside, a store scheme without its slashes, another
    // scheme, no host, a relative path and an empty string.
    for (const Case& c :
         {Case{"https://www.gorath.invalid/privacy", true, true},
          Case{"http://support.gorath.invalid/support/morvendel?x=1", true, true},
          Case{"market://details?id=com.vexlo.gorath", false, true},
          Case{"itms-apps://ios.store.invalid/app/id1", false, true},
          Case{"market://details?id=a b", false, false}, Case{"itms-apps:alert(1)", false, false},
          Case{"file:///etc/passwd", false, false}, Case{"javascript:alert(1)", false, false},
          Case{"https://", false, false}, Case{"https://a.invalid/ x", false, false},
          Case{"https://a.invalid/$(reboot)\n", false, false}, Case{"/relative/path", false, false},
          Case{"", false, false}}) {
        EXPECT_EQ(UrlOpener::IsWebAddress(c.url), c.isWeb) << c.url;
        EXPECT_EQ(UrlOpener::IsStorePage(c.url), c.isStorePage) << c.url;
    }
    // The first address fails the test, so the second is opened in its place. Browser::lastURL
    // shows which of the two went out.
    UrlOpener::OpenStorePage("file:///etc/passwd", "market://details?id=com.vexlo.gorath");
    EXPECT_EQ(Browser::lastURL(), "market://details?id=com.vexlo.gorath");
    UrlOpener::Open("javascript:alert(1)", "https://www.gorath.invalid/privacy");
    EXPECT_EQ(Browser::lastURL(), "https://www.gorath.invalid/privacy");
    // The counterpart: an acceptable first address is used and the fallback is left alone.
    UrlOpener::Open("https://help.gorath.invalid/", "https://www.gorath.invalid/privacy");
    EXPECT_EQ(Browser::lastURL(), "https://help.gorath.invalid/");
}

TEST_F(StartUpPiecesTest, HashesTheAdvertisingIdentifierInLowerCaseHex) {
    EXPECT_EQ(LoadSceneController::HashAdvertisingId("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The default has as many characters as a hash, 64, so it can stand wherever a hashed
    // identifier is expected.
    EXPECT_EQ(Globals::defaultAdvertisingId, std::string(64, '0'));
}

TEST_F(StartUpPiecesTest, TheLoadScreenKeepsOneModuleForEachTemplateName) {
    ui().screenManager->PushScreen<LoadScreen>();
    // The pushed screen is not relied on as the current one until two frames have passed.
    Step(2);
    const Ref<LoadScreen> screen = ui().screenManager->currentScreen.As<LoadScreen>();
    ASSERT_TRUE(screen);
    const Ref<LoadModule> plain = screen->Get<LoadModule>();
    // A second request must give the same module back and not build another.
    EXPECT_EQ(screen->Get<LoadModule>(), plain);
    EXPECT_NE(screen->Get<ServerChooseModule>(), nullptr);
    screen->Activate<ServerChooseModule>();
    EXPECT_FALSE(plain->gameObject()->activeSelf()) << "one module at a time";
    screen->Activate<LoadModule>();
    // The module seen first is shown again, which means that switching hides a module and does not
    // destroy it.
    EXPECT_TRUE(plain->gameObject()->activeSelf());
    EXPECT_FALSE(screen->Get<ServerChooseModule>()->gameObject()->activeSelf());
}

TEST_F(StartUpPiecesTest, TheChooserWipesTheDeviceAndWaitsForAnEnvironment) {
    DeviceUtility::Init();
    // Holds the receiver that exists before the wipe. The reference turns false once its object is
    // destroyed, and the check near the end relies on that.
    const Ref<GameObject> earlier =
        GameObject::Find(IDeviceUtilityPlatformBridge::CALLBACK_RECEIVER_NAME);
    ASSERT_TRUE(earlier);
    const std::string folder = DeviceUtility::GetUserDataPath();
    SaveGame::Init(folder + Globals::serverSettings().SaveTypePath);
    // The age and the preference below are marks left on the device, one in the save file and one
    // in the preferences, so that the wipe can be seen to reach both.
    SaveGame::LocalSettings().userAge = 30;
    Preferences::SetInt("assetbundleversion", 3);

    ui().screenManager->PushScreen<LoadScreen>();
    Step(2);
    const Ref<LoadScreen> screen = ui().screenManager->currentScreen.As<LoadScreen>();
    int chosen = 0;
    // The callback counts choices of an environment. Wiping the device must not trigger it.
    screen->Activate<ServerChooseModule>([&] { ++chosen; });
    Step(2);
    Tap("Frame/Clear");
    // Drains the workers before each of ten frames, so that work they hand back to the frame loop
    // can take effect before the checks.
    for (int frame = 0; frame < 10; ++frame) {
        ThreadPooling::WaitForWorkers();
        Step();
    }
    EXPECT_EQ(chosen, 0) << "the chooser still waits";
    EXPECT_FALSE(Preferences::HasKey("assetbundleversion"));
    EXPECT_EQ(SaveGame::LocalSettings().userAge, 0);
    EXPECT_FALSE(earlier) << "the receiver from before is gone";
    // Together with the check before it, this shows a replacement: the old object is gone and
    // another one answers to the same name.
    EXPECT_TRUE(GameObject::Find(IDeviceUtilityPlatformBridge::CALLBACK_RECEIVER_NAME))
        << "the live bridge keeps its receiver";
    // A fresh login service on the same folder has to find no stored login, which shows that the
    // wipe reached the Auth files as well.
    const auto auth =
        std::make_shared<VexloAuth>(Uri(), folder + "/Auth", VexloAuthPlatforms::Anonymous);
    EXPECT_EQ(auth->state(), VexloAuthState::None);

    // The chooser still works after the wipe: one tap gives one call and sets the environment.
    Tap("Buttons/Dev");
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(Globals::serverState(), Globals::ServerState::DEV);
}

TEST_F(StartUpPiecesTest, TheBackKeyQuitsWhereTheSceneSaysSo) {
    Spawn<QuitOnEscapeOrBack>();
    Step();
    // Checked before the key is pressed, so that the quit below can only come from the key.
    EXPECT_FALSE(world.isQuitRequested());
    PressBack();
    EXPECT_TRUE(world.isQuitRequested());
}

}  // namespace
}  // namespace gorath
