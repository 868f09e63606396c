/*
 * Runs the saving and loading of one settings record against real files below a data folder that
 * each test deletes at its end. Most tests go through Open, which starts SaveGame on an
 * environment's folder and lets frames pass until the queued load has reported back; a save queued
 * afterwards needs frames of its own. What reached the disk is then checked in two ways, as JSON
 * through the secret or as raw bytes. The later tests make the record unreadable by damage, by a
 * link that leads to itself or by another owner, and check when the file is moved aside and when
 * it is left untouched.
 */
#include "foundation/storage/SaveGame.h"

#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/Log.h"
#include "engine/storage/UserFolders.h"
#include "foundation/flow/ThreadPooling.h"
#include "foundation/storage/FileUtil.h"
#include "foundation/storage/SaveFile.h"
#include "support/AnotherUser.h"
#include "support/ExpectedErrors.h"
#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

class SaveGameTest : public WorldTest {
protected:
    // Records on disk outlive SaveGame's own state, so without this the next test would find the
    // last one's files in place of a first start. The members still exist while this body runs, so
    // root can be used here.
    ~SaveGameTest() override { std::filesystem::remove_all(root); }

    /// Each frame completes one queued operation.
    void Settle() {
        // Five rounds bound how much one call can finish. The longest queue that a test builds by
        // itself is two saves, a load and the load of a following Open, which fits; a test that
        // queues more has to settle more than once.
        for (int i = 0; i < 5; ++i) {
            // The wait comes before the frame so that finished file work is there for the frame to
            // hand over. The other way round, the number of frames needed would depend on how fast
            // the workers are.
            ThreadPooling::WaitForWorkers();
            Step();
        }
    }

    /// The session count that opening this environment finds.
    int Open(const std::string& environment) {
        // Stays -1 when the callback is not called, which sets a load that never reported apart
        // from the default count of 0.
        int count = -1;
        // The callback writes to a local variable by reference, so it has to run before this
        // method returns; Settle below gives it the frames to do so.
        SaveGame::Init(root + environment,
                       [&](GameSettings& loaded) { count = loaded.sessionCount; });
        Settle();
        return count;
    }

    // Changes the shared settings and queues their save without letting a frame pass, so that a
    // test can queue several operations in a row. The tests call Open first, which decides the
    // folder that is written to.
    void SaveCount(int count, Action<> callback = {}) {
        SaveGame::LocalSettings().sessionCount = count;
        SaveGame::instance()->Save(SaveGame::LocalSettings(), callback);
    }

    // Reads the LIVE record from disk with the game's secret, past SaveGame's own loading, so that
    // a test sees the JSON as written and not the settings in memory.
    std::string Stored() const {
        return std::string(AsText(FileUtil::Load(file, SaveGame::SECRET())));
    }

    const std::string root = UserFolders::Data() / "saves";
    // Built from root, so it has to stay declared after it: members are initialised in the order
    // of their declaration.
    const std::string file = root + "/LIVE/GameSettings";
};

TEST_F(SaveGameTest, TheFirstStartStoresTheDefaults) {
    std::vector<std::string> lines;
    const int listener =
        Log::AddListener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    // Both folders are empty, so two loads find nothing, yet the message counted below may appear
    // just once. No test code saves here: the record that Stored finds was written by the start
    // itself.
    EXPECT_EQ(Open("/LIVE/"), 0);
    EXPECT_EQ(Open("/LOCAL/"), 0);
    Log::RemoveListener(listener);
    // A record that was never written is no failure, and is not told as one; nor is it told
    // again each time one is found missing.
    EXPECT_EQ(std::ranges::count(lines, "[SaveGame] No GameSettings has been saved yet."), 1);
    EXPECT_THAT(lines, testing::Not(testing::Contains(testing::HasSubstr("error"))));
    // Compares just the beginning, which fixes the names and order of the first fields and leaves
    // room for the rest of the record.
    EXPECT_THAT(Stored(),
                testing::StartsWith(R"({"toggleMusic":true,"toggleSound":true,"sessionCount":0,)"));
    EXPECT_THAT(Stored(), testing::HasSubstr(R"("sessionStart":"0001-01-01T00:00:00",)"));
}

TEST_F(SaveGameTest, OperationsKeepTheirOrderAndEnvironmentsTheirFolders) {
    Open("/LIVE/");
    std::string trace;
    SaveCount(1, [&] { trace += 'a'; });
    SaveCount(2, [&] { trace += 'b'; });
    // Changed after both saves were queued but before any frame. The load still yields 2, so a
    // save has to take the values at the time of the call and not when its turn comes.
    SaveGame::LocalSettings().sessionCount = 9;
    SaveGame::instance()->Load<GameSettings>(
        [&](const auto& loaded) { trace += std::to_string(loaded.value().sessionCount); });
    // Opening another environment lets the frames pass that finish the two saves and the load
    // queued for LIVE. They must still go to the LIVE folder: LOCAL is found empty, and the last
    // Open finds the 2 in LIVE.
    EXPECT_EQ(Open("/LOCAL/"), 0);
    EXPECT_EQ(trace, "ab2");
    EXPECT_EQ(Open("/LIVE/"), 2);
}

TEST_F(SaveGameTest, TheFileWorkCanBeDoneAtOnceOutsideTheQueue) {
    const std::string folder = root + "/DEV/";
    // These forms take a folder and return at once with an optional, which is empty when there is
    // no record; no frame and no Init is needed.
    EXPECT_FALSE(SaveGame::Load<GameSettings>(folder)) << "nothing saved yet";

    GameSettings settings;
    settings.sessionCount = 7;
    SaveGame::Save(settings, folder);
    EXPECT_EQ(SaveGame::Load<GameSettings>(folder).value().sessionCount, 7);
    EXPECT_EQ(Open("/DEV/"), 7) << "the queued load reads the same file";

    ExpectError("[SaveGame] There was an error loading GameSettings.\n" + folder + "GameSettings");
    AllowError("[FileUtil] ");
    // Plain text in the place of a sealed record. The direct load logs the error and returns an
    // empty optional instead of throwing.
    Files::Replace(folder + "GameSettings", "damaged");
    EXPECT_FALSE(SaveGame::Load<GameSettings>(folder));
}

// The bytes as they lie on disk, still sealed, so that a copy of a damaged file can be compared
// with what was planted.
std::string Contents(const std::filesystem::path& path) {
    return std::string(AsText(FileUtil::ReadAllBytes(path)));
}

// A record can fail at two stages: the first two cases break the seal, the last two carry a good
// seal around text that is no settings object. Either way the start goes on with the defaults,
// writes them as the new record and keeps the old bytes under another name.
TEST_F(SaveGameTest, ADamagedFileIsMovedAsideWholeAndTheDefaultsTakeItsPlace) {
    const auto sealed = [](std::string_view json, std::string_view secret) {
        return std::string(AsText(SaveFile::Seal(AsBytes(json), secret)));
    };
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::string good = sealed(R"({"sessionCount":5})", SaveGame::SECRET());
    for (const Case& c : {Case{"another secret", sealed(R"({"sessionCount":5})", "another")},
                          Case{"cut short", good.substr(0, good.size() - 3)},
                          Case{"no record", sealed(R"([1, 2])", SaveGame::SECRET())},
                          Case{"not JSON", sealed(R"({"sessionCount":)", SaveGame::SECRET())}}) {
        ExpectError("[SaveGame] There was an error loading GameSettings.\n" + file +
                    " cannot be read");
        AllowError("[FileUtil] ");
        // Each case begins with an empty folder, so its copy gets the plain .damaged name. With
        // the previous case's copy still there, the name would be .damaged-2, as the end of the
        // test shows.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root + "/LIVE");
        Files::Replace(file, c.bytes);
        EXPECT_EQ(Open("/LIVE/"), 0) << c.what;
        EXPECT_EQ(Stored(), GameSettings().ToString()) << c.what;
        EXPECT_EQ(Contents(file + ".damaged"), c.bytes) << c.what;
    }
    // A second damaged file keeps the first one's copy.
    Files::Replace(file, "x");
    Open("/LIVE/");
    EXPECT_EQ(Contents(file + ".damaged-2"), "x");
}

// Five damaged starts make five copies: .damaged, then -2 to -5. The first two are gone at the
// end, so the newest three remain. Copies are not renumbered: the third start's bytes are still
// found under -3 and the fifth's under -5.
TEST_F(SaveGameTest, DamageThatComesBackAtEveryStartKeepsOnlyTheNewestCopies) {
    ExpectError("[SaveGame] There was an error loading GameSettings.\n" + file + " cannot be read");
    AllowError("[FileUtil] ");
    std::filesystem::create_directories(root + "/LIVE");
    // Not a copy of this record, so never removed.
    Files::Replace(file + ".damaged-x", "other");
    // Belongs to a record with the longer name GameSettings2. It begins with this record's name
    // too, so a clean-up that compared just the beginning of the name would take it.
    Files::Replace(file + "2.damaged", "other");
    std::vector<std::string> removals;
    const int listener = Log::AddListener([&](LogLevel, std::string_view line) {
        if (line.starts_with("Removed ")) removals.emplace_back(line);
    });
    for (int start = 1; start <= 5; ++start) {
        // Each start gets its own text, so the content of a copy tells which start it came from.
        Files::Replace(file, "damage " + std::to_string(start));
        Open("/LIVE/");
    }
    Log::RemoveListener(listener);
    EXPECT_FALSE(std::filesystem::exists(file + ".damaged"));
    EXPECT_FALSE(std::filesystem::exists(file + ".damaged-2"));
    EXPECT_EQ(Contents(file + ".damaged-3"), "damage 3");
    EXPECT_EQ(Contents(file + ".damaged-5"), "damage 5");
    EXPECT_TRUE(std::filesystem::exists(file + ".damaged-x"));
    EXPECT_TRUE(std::filesystem::exists(file + "2.damaged"));
    // Asks for exactly these two removals in this order, so the oldest copy goes first and each
    // one is told in the log.
    EXPECT_THAT(removals, testing::ElementsAre(
                              testing::StartsWith("Removed " + file + ".damaged, an older"),
                              testing::StartsWith("Removed " + file + ".damaged-2, an older")));
}

// An unreadable record may still hold the player's progress. So it must not pass for a missing
// one, which would let the defaults be written in its place, and a later save must be refused as
// well.
TEST_F(SaveGameTest, WhatCannotBeReadIsNotTakenForARecordNeverSavedNorWrittenOver) {
    // A loop stands for any folder or file that the system refuses to read, even to its owner.
    for (const std::string& loop : {root + "/LIVE", file}) {
        SCOPED_TRACE(loop);
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root + "/LIVE");
        // In the first round the link takes the place of the folder itself, and a link cannot be
        // created where something already exists.
        if (loop != file) std::filesystem::remove(loop);
        // The target is the link's own name, taken relative to the folder it lies in, so following
        // it leads back to the link until the system gives up with an error.
        std::filesystem::create_symlink(std::filesystem::path(loop).filename(), loop);
        ExpectError("[SaveGame] There was an error loading GameSettings.\n" + file +
                    " cannot be read (");
        ExpectError("[SaveGame] There was an error when saving GameSettings.\nNot written over " +
                    file);
        AllowError("[FileUtil] ");
        std::vector<std::string> lines;
        const int listener =
            Log::AddListener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
        EXPECT_EQ(Open("/LIVE/"), 0);
        // An explicit save after the failed load has to be turned down too, not just the writing
        // of the defaults.
        SaveCount(3);
        Settle();
        Log::RemoveListener(listener);
        EXPECT_THAT(lines, testing::Not(testing::Contains(testing::HasSubstr("saved yet"))));
        // Looks at the link itself without following it. Had a save renamed a new file onto this
        // path, a plain file would be here instead.
        EXPECT_TRUE(std::filesystem::is_symlink(loop));
    }
}

/// A new scratch folder that holds a saved record: the folder, the record's path and its bytes.
std::tuple<std::string, std::string, std::string> SaveInScratchFolder() {
    // mkdtemp replaces the six X in the string it is given, so this has to be a variable that can
    // be changed and not a constant.
    std::string name = std::filesystem::temp_directory_path() / "savegame-XXXXXX";
    const std::string folder = std::string(mkdtemp(name.data())) + "/";
    GameSettings theirs;
    theirs.sessionCount = 7;
    SaveGame::Save(theirs, folder);
    const std::string record = folder + "GameSettings";
    return {folder, record, Contents(record)};
}

/// What is logged when another user loads the folder's record and saves over it, after "loaded"
/// when the load found it.
std::string LoadAndSaveAsAnotherUser(const std::string& folder) {
    return AsAnotherUser([&] {
        std::string lines;
        const int listener = Log::AddListener(
            [&](LogLevel, std::string_view line) { lines.append(line).append("\n"); });
        // The load goes first because it is what finds the record unreadable; the save after it
        // must then refuse to write. Both outcomes come back as one text, which begins with
        // "loaded" if the load gave a record.
        const bool isLoaded = SaveGame::Load<GameSettings>(folder).has_value();
        SaveGame::Save(GameSettings(), folder);
        Log::RemoveListener(listener);
        return (isLoaded ? "loaded\n" : "") + lines;
    });
}

TEST_F(SaveGameTest, ARecordThatMayNotBeOpenedIsNeitherMovedAsideNorWrittenOver) {
    // Another user's record, in a folder that this user may change.
    const auto [folder, record, bytes] = SaveInScratchFolder();
    constexpr uid_t nobody = 65534;
    // Giving files away takes root's rights, so without them the test stops here. Just the folder
    // changes hands: the record keeps its owner and its owner-only permissions, so the other user
    // may rename or replace it but not open it.
    ASSERT_EQ(chown(folder.c_str(), nobody, nobody), 0);

    const std::string said = LoadAndSaveAsAnotherUser(folder);
    EXPECT_THAT(
        said, testing::HasSubstr("[SaveGame] There was an error loading GameSettings.\n" + record +
                                 " cannot be read (No copy of the file could be "
                                 "read: " +
                                 record +
                                 " cannot be opened (Permission denied)); left "
                                 "it as it is, went on without it, and will not "
                                 "write over it"));
    EXPECT_THAT(said, testing::HasSubstr("Not written over " + record));
    EXPECT_THAT(said, testing::Not(testing::StartsWith("loaded")));
    EXPECT_EQ(Contents(record), bytes);
    // A default-made directory iterator marks the end, so this lists the whole folder: the record
    // alone, with no moved copy and no temporary file beside it.
    EXPECT_THAT(std::vector(std::filesystem::directory_iterator(folder), {}),
                testing::ElementsAre(std::filesystem::path(record)));
    // This folder lies outside root, so the fixture's destructor does not remove it.
    std::filesystem::remove_all(folder);
}

TEST_F(SaveGameTest, ARecordInAFolderThatMayNotBeListedIsNeitherMovedAsideNorWrittenOver) {
    // The player's own folder, which may be entered and written in but not listed.
    const auto [folder, record, bytes] = SaveInScratchFolder();
    constexpr uid_t nobody = 65534;
    ASSERT_EQ(chown(record.c_str(), nobody, nobody), 0);
    ASSERT_EQ(chown(folder.c_str(), nobody, nobody), 0);
    // Write and execute without read: names in the folder can be opened and created, but listing
    // it fails for its owner. Without a listing, the copies already there cannot be seen.
    std::filesystem::permissions(
        folder, std::filesystem::perms::owner_write | std::filesystem::perms::owner_exec);

    const std::string said = LoadAndSaveAsAnotherUser(folder);
    EXPECT_THAT(said, testing::HasSubstr("left it as it is, went on without it, and will not "
                                         "write over it"));
    EXPECT_THAT(said, testing::HasSubstr("Not written over " + record));
    EXPECT_EQ(Contents(record), bytes);
    // This listing works because the test itself runs as root, which the calls to chown need
    // anyway; the folder's permissions do not hold root back.
    EXPECT_THAT(std::vector(std::filesystem::directory_iterator(folder), {}),
                testing::ElementsAre(std::filesystem::path(record)));
    std::filesystem::remove_all(folder);
}

TEST_F(SaveGameTest, AFailedWriteStillCallsBackAndRecordsAreTheOwnersAlone) {
    Open("/LIVE/");
    // The mask drops the special bits, so that just the read, write and execute rights are
    // compared: 0600 is expected.
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // A folder on the path of the temporary file makes the write fail. A caller that waits for its
    // save to end must be called back all the same.
    std::filesystem::create_directory(file + ".tmp");
    AllowError("[FileUtil] ");
    ExpectError("[SaveGame] There was an error when saving GameSettings.");
    bool hasEnded = false;
    SaveCount(3, [&] { hasEnded = true; });
    Settle();
    EXPECT_TRUE(hasEnded);
}

}  // namespace
}  // namespace gorath
