/*
 * Tests that preferences outlast the end of a run, a kill during writing, damaged or unreadable
 * files and failed writes. Replacing the fixture's World stands for a new run: what is read after
 * world.emplace() comes from the file again. A test therefore sets values, replaces the World and
 * reads them back.
 */
#include "engine/storage/Preferences.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include "base/Log.h"
#include "base/text/Format.h"
#include "engine/scene/World.h"
#include "engine/storage/UserFolders.h"
#include "support/AnotherUser.h"
#include "support/ExpectedErrors.h"

namespace gorath {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public testing::Test {
protected:
    ~PreferencesTest() override {
        // remove_all accepts a missing path as well as a directory, which one of the tests puts in
        // the place of the file.
        std::filesystem::remove_all(file);
        std::filesystem::remove_all(file.string() + ".damaged");
    }

    std::filesystem::path file = UserFolders::Config() / "preferences.json";
    // Optional, so that emplace() ends the old World before it starts the next.
    std::optional<World> world{std::in_place};
};

TEST_F(PreferencesTest, ChangesOutliveTheRunWithoutASave) {
    Preferences::SetString("name", "Åse\xFF");
    Preferences::SetInt("runs", 3);
    Preferences::SetFloat("volume", 1);
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");

    world.emplace();
    // The lone byte 0xFF is not valid UTF-8 and comes back as the replacement character, with the
    // rest of the name intact.
    EXPECT_EQ(Preferences::GetString("name"), "Åse\uFFFD");
    EXPECT_EQ(Preferences::GetInt("runs"), 3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 1);
    // The key exists but holds a string, so the integer read falls back to the given default.
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

/// Has another process count up in the preferences, kills it, and returns the last count that it
/// had reported as set.
int CountUntilKilled(std::chrono::microseconds lifetime) {
    int reports[2];
    if (pipe(reports) != 0) throw std::runtime_error("No pipe");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("No process");
    if (child == 0) {
        close(reports[0]);
        for (int count = Preferences::GetInt("count") + 1;; ++count) {
            // Sets first and reports second, so a count that was reported has surely been set. In
            // the other order a kill in between would look like a loss.
            Preferences::SetInt("count", count);
            // _exit ends the child without running the destructors and exit handlers that it
            // shares with the test process.
            if (write(reports[1], &count, sizeof count) < 0) _exit(1);
        }
    }
    // The parent has to close its own writing end, or read would never see the end of the pipe and
    // the draining loop below would hang.
    close(reports[1]);
    int reported = 0;
    const auto hear = [&] { return read(reports[0], &reported, sizeof reported) > 0; };
    // Waits for the first count, so that the lifetime starts when the child is already counting.
    EXPECT_TRUE(hear());
    std::this_thread::sleep_for(lifetime);
    kill(child, SIGKILL);
    // The child is dead from here on, but its reports may still sit in the pipe; the loop after
    // this reads them, and the last one stays in reported.
    waitpid(child, nullptr, 0);
    while (hear()) continue;
    close(reports[0]);
    return reported;
}

TEST_F(PreferencesTest, AKillAtAnyMomentLosesNothing) {
    // Long, so that kills fall into the writing.
    const std::string ballast(50'000, 'x');
    Preferences::SetString("ballast", ballast);
    for (int round = 0; round < 25; ++round) {
        // The lifetimes run from 0 to 9.6 milliseconds, so the kills land at different points of
        // the writing.
        const int reported = CountUntilKilled(std::chrono::microseconds(round * 400));
        world.emplace();
        // At least, not equal: the child may be killed after setting a count and before reporting
        // it.
        ASSERT_GE(Preferences::GetInt("count"), reported);
        // A plain comparison, so that a failure does not print 50,000 letters.
        ASSERT_TRUE(Preferences::GetString("ballast") == ballast);
    }
    Preferences::DeleteAll();
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        EXPECT_FALSE(entry.path().filename().string().starts_with("preferences.json."))
            << "a draft is left: " << entry;
    }
}

std::string Contents(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAsideAndTheRunGoesOnFromDefaults) {
    // An object cut short, valid JSON that is no object, and raw bytes. The last needs its length
    // given, since it starts with a zero that would otherwise end the string.
    for (const std::string& damaged :
         {std::string(R"({"runs": 3)"), std::string("[3]"), std::string("\0\xFF\x1F", 3)}) {
        std::filesystem::remove_all(file.string() + ".damaged");
        std::ofstream(file, std::ios::binary) << damaged;
        world.emplace();
        std::vector<std::string> warnings;
        const int listener = Log::AddListener([&](LogLevel level, std::string_view line) {
            if (level == LogLevel::Warning) warnings.emplace_back(line);
        });
        // The listener was added after the new World and still hears the one warning, so the file
        // is read at the first Get and not when the World starts.
        EXPECT_EQ(Preferences::GetInt("runs"), 0);
        Log::RemoveListener(listener);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_THAT(warnings[0], testing::HasSubstr(file.string() + " ("));
        EXPECT_THAT(warnings[0], testing::HasSubstr("moved them to " + file.string() + ".damaged"));

        Preferences::SetInt("runs", 4);
        EXPECT_EQ(Contents(file.string() + ".damaged"), damaged) << "kept whole";
        world.emplace();
        EXPECT_EQ(Preferences::GetInt("runs"), 4);
    }
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
        << "it holds the push token";
}

TEST_F(PreferencesTest, AFileThatCannotEvenBeLookedAtIsNotWrittenOver) {
    // A loop stands for any file that the system refuses to open, even to its owner.
    std::filesystem::create_symlink(file.filename(), file);
    Preferences::SetInt("runs", 4);
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    std::filesystem::remove(file);
}

TEST_F(PreferencesTest, AFileThatMayNotBeOpenedIsNeitherMovedAsideNorWrittenOver) {
    // Another user's file, in a folder of this user's that may be listed, or only entered.
    for (const auto folderMode :
         {fs::perms::owner_all, fs::perms::owner_write | fs::perms::owner_exec}) {
        SCOPED_TRACE(static_cast<int>(folderMode));
        std::string name = fs::temp_directory_path() / "preferences-XXXXXX";
        const fs::path root = mkdtemp(name.data());
        const fs::path folder = root / "config";
        const fs::path theirs = folder / "preferences.json";
        fs::create_directory(folder);
        const std::string bytes = R"({"runs": 3})";
        std::ofstream(theirs, std::ios::binary) << bytes;
        fs::permissions(theirs, fs::perms::owner_read | fs::perms::owner_write);
        constexpr uid_t nobody = 65534;
        // Giving files away takes root's rights, so the test has to run with them.
        ASSERT_EQ(chown(root.c_str(), nobody, nobody), 0);
        ASSERT_EQ(chown(folder.c_str(), nobody, nobody), 0);
        fs::permissions(folder, folderMode);

        const std::string said = AsAnotherUser([&] {
            // Nothing here has read the preferences yet, so they are read from this root.
            UserFolders::SetRoot(root);
            std::string lines;
            const int listener = Log::AddListener(
                [&](LogLevel, std::string_view line) { lines.append(line).append("\n"); });
            // The complaint is logged while GetInt runs, before its result is added, so it stands
            // ahead of "runs -1" in the text.
            lines += Format("runs {0}\n", Preferences::GetInt("runs", -1));
            Preferences::SetInt("runs", 4);
            Log::RemoveListener(listener);
            return lines;
        });
        EXPECT_EQ(said, theirs.string() +
                            " cannot be read (Permission denied); left it as it is, went on "
                            "without it, and will not write over it\nruns -1\n");
        EXPECT_EQ(Contents(theirs), bytes);
        // The file is still alone in its folder: neither a copy set aside nor a draft lies next to
        // it.
        EXPECT_THAT(std::vector(fs::directory_iterator(folder), {}), testing::ElementsAre(theirs));
        fs::remove_all(root);
    }
}

TEST_F(PreferencesTest, AFailedWriteIsReportedAndTriedAgain) {
    ExpectError("Cannot write");
    // A directory in the file's place makes the write fail. The value stays in memory, so the
    // second Save can write it once the directory is gone.
    std::filesystem::create_directories(file);
    Preferences::SetInt("runs", 3);
    EXPECT_THROW(Preferences::Save(), std::system_error);
    std::filesystem::remove(file);
    Preferences::Save();

    world.emplace();
    EXPECT_EQ(Preferences::GetInt("runs"), 3);
}

}  // namespace
}  // namespace gorath
