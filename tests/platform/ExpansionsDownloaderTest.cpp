/*
 * Checks how the downloader decides whether the expansion files are present, and how it starts the
 * activity that fetches them. FakeJava answers with a package name, a version code and a storage
 * path, and the fixture creates the folder these lead to, so the state depends on real files that
 * a test places there. Init has to come first, as it sets the version codes to look for. The start
 * of the download is checked by the Java calls it leaves behind.
 */
#include "platform/expansion/AndroidExpansionsDownloader.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/storage/UserFolders.h"
#include "platform/FakeJava.h"
#include "platform/sdk/Platform.h"
#include "support/ExpectedErrors.h"
#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

using testing::ElementsAre;
namespace Expansions = AndroidExpansionsDownloader;
using enum AndroidExpansionsState;

class ExpansionsDownloaderTest : public WorldTest {
protected:
    ExpansionsDownloaderTest() {
        Platform::Set(RuntimePlatform::Android, java);
        java->answers["getPackageName"] = "com.example.game";
        java->answers["versionCode"] = 42;
        java->answers["getExternalStorageState"] = "mounted";
        java->answers["getPath"] = storage.string();
        java->answers["getName"] = "com.example.game.MainActivity";
        std::filesystem::create_directories(folder);
    }
    // The folder is on the real disk, and files left in it would count as downloaded in the next
    // test.
    ~ExpansionsDownloaderTest() override { std::filesystem::remove_all(storage); }

    void Place(const std::string& name) { std::ofstream(folder / name) << "data"; }

    std::shared_ptr<FakeJava> java = std::make_shared<FakeJava>();
    // Has to stay above the folder, whose initialiser uses it; members are built in the order they
    // are declared.
    std::filesystem::path storage = UserFolders::Data() / "storage";
    std::filesystem::path folder = storage / "Android/obb/com.example.game";
};

TEST_F(ExpansionsDownloaderTest, LooksForTheFilesOfItsVersionCodes) {
    // The automatic code is taken from the package's "versionCode", so 42 ends up in the name of
    // the main file looked for.
    Expansions::Init(Expansions::AUTOMATIC_VERSION_CODE, Expansions::DONT_USE);
    EXPECT_EQ(Expansions::GetExpansionFilePath(), folder.string());
    EXPECT_EQ(Expansions::GetState(), DownloadRequired);
    Place("main.42.com.example.game.obb");
    EXPECT_EQ(Expansions::GetState(), AllFilesDownloaded) << "and no patch file";

    // The main file for 42 is still there, so the missing patch alone makes a download necessary.
    Expansions::Init(42, 7);
    EXPECT_EQ(Expansions::GetState(), DownloadRequired);
    Place("patch.7.com.example.game.obb");
    EXPECT_EQ(Expansions::GetState(), AllFilesDownloaded);

    // With neither file in use, even a missing folder counts as complete. Storage that is not
    // mounted still takes precedence, as the next state shows.
    Expansions::Init(Expansions::DONT_USE, Expansions::DONT_USE);
    std::filesystem::remove_all(storage);
    EXPECT_EQ(Expansions::GetState(), AllFilesDownloaded);
    java->answers["getExternalStorageState"] = "removed";
    EXPECT_EQ(Expansions::GetState(), ExternalStorageNotAvailable);
    EXPECT_EQ(Expansions::GetExpansionFilePath(), std::nullopt);
}

TEST_F(ExpansionsDownloaderTest, StartsTheDownloaderAndSaysWhenItCannot) {
    Expansions::Init(1, 0);
    // Drops what was noted up to here, so the list starts with the first call of Download.
    java->calls.clear();
    Expansions::Download();
    // Copied first, because TakeNames empties the list and the arguments would be gone.
    const std::vector<FakeJava::Call> calls = java->calls;
    EXPECT_THAT(java->TakeNames(), ElementsAre("new android.content.Intent", "Intent.addFlags",
                                               "currentActivity.getClass", "getClass.getName",
                                               "Intent.putExtra", "currentActivity.startActivity"));
    EXPECT_EQ(std::get<JavaClass>(calls[0].arguments.at(1)).name, Expansions::DOWNLOADER_ACTIVITY);
    EXPECT_EQ(calls[1].arguments, std::vector<JavaValue>{0x10000});
    EXPECT_EQ(calls[4].arguments, (std::vector<JavaValue>{Expansions::RETURN_ACTIVITY_EXTRA,
                                                          "com.example.game.MainActivity"}));

    // The fake's calls do not fail by themselves, so the exception waits here until Download asks
    // for it after its calls.
    java->pendingException = "ActivityNotFoundException";
    ExpectError("is the AndroidManifest.xml incorrect?");
    Expansions::Download();
    EXPECT_EQ(java->pendingException, std::nullopt) << "cleared";
}

TEST_F(ExpansionsDownloaderTest, OffAndroidEverythingIsThere) {
    Platform::Set(RuntimePlatform::Linux);
    Expansions::Init(Expansions::AUTOMATIC_VERSION_CODE, 3);
    EXPECT_EQ(Expansions::GetState(), AllFilesDownloaded);
    EXPECT_EQ(Expansions::GetExpansionFilePath(), std::nullopt);
    Expansions::Download();
    // The fixture itself makes no Java calls, so an empty list means that none of the functions
    // above went to Java.
    EXPECT_TRUE(java->calls.empty());
}

}  // namespace
}  // namespace gorath
