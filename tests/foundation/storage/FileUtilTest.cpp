/*
 * Checks that saved records survive damage, interruption and missing folders, and that a load
 * returns intact data or throws. `SaveText` and `LoadText` go through `FileUtil` with one fixed
 * secret, while other helpers write raw bytes or limit the file size to provoke failures. A record
 * may exist as several numbered copies, which are tried in turn until one proves sound. The
 * remaining tests pin the byte layout of dictionaries and the edges of the array and stream
 * helpers.
 */
#include "foundation/storage/FileUtil.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <sstream>

#include "base/FormatError.h"
#include "base/Log.h"
#include "base/codec/Hex.h"
#include "engine/storage/UserFolders.h"
#include "support/AnotherUser.h"
#include "support/ExpectedErrors.h"

namespace gorath {
namespace {

namespace fs = std::filesystem;
using namespace FileUtil;
using testing::ElementsAre;

class FileUtilTest : public testing::Test {
protected:
    FileUtilTest() { fs::create_directories(folder); }
    ~FileUtilTest() override { fs::remove_all(folder); }

    std::string LoadText() const { return std::string(AsText(Load(path, "secret"))); }
    void SaveText(std::string_view text, const SaveOptions& options = {}) const {
        Save(path, AsBytes(text), "secret", options);
    }

    void ExpectCorrupt(const Bytes& file) const {
        // Written directly, without the hash and draft of `Save`, so the damage reaches the loader
        // as it is.
        WriteAllBytes(path, file);
        EXPECT_THAT([this] { LoadText(); }, testing::ThrowsMessage<IOError>(testing::StartsWith(
                                                "File is corrupt along with all redundant files: " +
                                                path.string() + " is damaged (")))
            << Hex::Lower(file);
    }

    /// Saves in a child process whose files cannot grow past `limit` bytes. At the limit the write
    /// fails or, with the signal's default handling, the process is killed. True if it reported
    /// success.
    bool SaveWithRoomFor(rlim_t limit, void (*onLimit)(int), std::string_view text) const {
        const pid_t child = fork();
        if (child == 0) {
            // Keeps the child's expected failures off the console it shares with the parent.
            Log::SetConsoleLevel(std::nullopt);
            std::signal(SIGXFSZ, onLimit);
            const rlimit room{limit, limit}, noCore{};
            // The default action of SIGXFSZ is to dump core, once for each limit tried.
            setrlimit(RLIMIT_CORE, &noCore);
            setrlimit(RLIMIT_FSIZE, &room);
            try {
                SaveText(text);
            } catch (const IOError&) {
                _exit(1);
            }
            // Ends the child at once; returning would let it carry on with the test run, and a
            // normal exit would run handlers inherited from the parent.
            _exit(0);
        }
        // Zero means a normal exit with code 0. A kill by signal gives another value, and if
        // waiting fails the -1 stays.
        int status = -1;
        waitpid(child, &status, 0);
        return status == 0;
    }

    const fs::path folder = UserFolders::Data() / "files";
    const fs::path path = folder / "Record";
};

TEST_F(FileUtilTest, WritesTheHashAndTheDataBehindTheirLengths) {
    // The offset skips the 'x'. The lengths take four bytes each, lowest first: 0x14 = 20 for the
    // hash and 3 for the data.
    Save(path, AsBytes("xabc"), "", {.offset = 1});
    EXPECT_EQ(Hex::Lower(ReadAllBytes(path)),
              "14000000a9993e364706816aba3e25717850c26c9cd0d89d03000000616263");
    // Offset 1 and length 3 reach to 4, past the three bytes given.
    EXPECT_THROW(Save(path, AsBytes("abc"), "", {.offset = 1, .length = 3}), std::out_of_range);
    EXPECT_THROW(LoadText(), IOError) << "another secret";
    EXPECT_THROW(Load(folder / "nowhere/Record"), FileNotFoundError);
}

TEST_F(FileUtilTest, NoDamageIsEverReadAsOtherData) {
    AllowError("FileUtil.TryLoadFile");
    SaveText("abc");
    const Bytes good = ReadAllBytes(path);
    // Tries every shorter length, the empty file included.
    for (std::size_t size = 0; size < good.size(); ++size) {
        ExpectCorrupt({good.begin(), good.begin() + size});
    }
    for (std::size_t bit = 0; bit < good.size() * 8; ++bit) {
        Bytes flipped = good;
        // The remainder is taken before the shift: bit 10 is in byte 1, with the mask 1 << 2 = 4.
        flipped[bit / 8] ^= 1 << bit % 8;
        ExpectCorrupt(flipped);
    }
    // A length field of 0x7FFFFFFF with three bytes behind it: the length must be checked against
    // the file before it is used.
    ExpectCorrupt({0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3});
}

TEST_F(FileUtilTest, AnAbsurdlyLongFileIsRefusedUnread) {
    ExpectError("The file is too long");
    SaveText("abc");
    fs::resize_file(path, 1 << 30);  // A hole, which takes no room on the disk.
    EXPECT_THAT(
        [this] { LoadText(); },
        testing::ThrowsMessage<IOError>(testing::EndsWith(" is damaged (The file is too long)")));
}

TEST_F(FileUtilTest, SaysWhyEachCopyFailedAndTellsOneItMayNotOpenFromADamagedOne) {
    AllowError("FileUtil.TryLoadFile");
    // Unlike the scratch home, a folder that another user may list.
    std::string name = fs::temp_directory_path() / "fileutil-XXXXXX";
    // `mkdtemp` fills in the X's within `name` itself and opens the folder to its owner only, so
    // the permissions have to be widened.
    const fs::path shared = mkdtemp(name.data());
    fs::permissions(shared, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    const fs::path record = shared / "Record";
    Save(record, AsBytes("abc"), "secret", {.redundancy = 1, .slots = 2, .isPrivate = true});
    // Written after Record.0, this is the newest copy and is tried first, as the message below
    // shows.
    WriteAllBytes(shared / "Record.1", AsBytes("damaged"));
    // Lets the other user read this copy and find the damage, while Record.0 stays closed to them.
    fs::permissions(shared / "Record.1", fs::perms::others_read, fs::perm_options::add);

    EXPECT_EQ(AsText(Load(record, "secret")), "abc") << "as its owner";
    const std::string said = AsAnotherUser([&] {
        try {
            Load(record, "secret");
            return std::string("loaded");
        } catch (const FileAccessError& error) {
            return std::string("refused: ") + error.what();
        }
    });
    // One copy that may not be opened is enough to make this a `FileAccessError`, even though the
    // other is damaged.
    EXPECT_EQ(said, "refused: No copy of the file could be read: " + record.string() +
                        ".1 is damaged (The file ends before a length field); " + record.string() +
                        ".0 cannot be opened (Permission denied)");
    fs::remove_all(shared);
}

TEST_F(FileUtilTest, AFailureOrAKillAtAnyByteLeavesTheOldRecord) {
    AllowError("[FileUtil] Error saving file: ");
    SaveText("old");
    // "old" and "new" are equally long, so this is also the exact size of the new record.
    const rlim_t needed = fs::file_size(path);
    // With the signal ignored the write fails and can be reported; with the default action the
    // process dies in the middle of it.
    for (const auto onLimit : {SIG_IGN, SIG_DFL}) {
        for (rlim_t limit = 0; limit < needed; ++limit) {
            EXPECT_FALSE(SaveWithRoomFor(limit, onLimit, "new")) << limit;
            EXPECT_EQ(LoadText(), "old") << limit;
        }
    }
    EXPECT_TRUE(SaveWithRoomFor(needed, SIG_DFL, "new"));
    EXPECT_EQ(LoadText(), "new");
}

TEST_F(FileUtilTest, AFailureToDraftSyncOrRenameIsReported) {
    ExpectError("[FileUtil] Error saving file: ");
    SaveText("old");
    const fs::path draft = folder / "Record.tmp";

    fs::create_symlink("/dev/null", draft);  // Takes any write, but cannot be synced.
    EXPECT_THROW(SaveText("new"), IOError);
    // Possible only because the failed save has removed its draft, as creating a folder over the
    // link would throw. A folder in that place now prevents the draft from being written.
    fs::create_directory(draft);
    EXPECT_THROW(SaveText("new"), IOError);
    EXPECT_EQ(LoadText(), "old");

    // A folder with contents cannot be replaced by renaming a file onto it.
    fs::create_directories(folder / "Taken/inner");
    EXPECT_THROW(Save(folder / "Taken", AsBytes("new")), IOError);
}

TEST_F(FileUtilTest, CopiesRotateAndStandInForEachOther) {
    // Similar names without a number after "Record." must not be taken for copies.
    WriteAllBytes(folder / "Record.old", {});
    WriteAllBytes(folder / "Records.1", {});
    Save(folder / "Record.2", AsBytes("first"), "secret");
    // Dated ahead of the clock, the old copy would count as the newest if dates were simply taken
    // from the current time.
    SetLastWriteTimeUtc(folder / "Record.2", DateTime::UtcNow().AddHours(1));

    // One redundant copy means two files. After slot 2 the numbering wraps, so they go to 0 and
    // then 1, and the listing runs from newest to oldest.
    SaveText("second", {.redundancy = 1, .slots = 3});
    EXPECT_THAT(GetFilesForPath(path),
                ElementsAre(folder / "Record.1", folder / "Record.0", folder / "Record.2"));

    // The newest copy now has a hash made with another secret. It is rejected, and Record.0 serves
    // before the older "first".
    Save(folder / "Record.1", AsBytes("forged"), "guess");
    EXPECT_EQ(LoadText(), "second");
}

TEST_F(FileUtilTest, ADictionaryIsACountAndItsPairs) {
    Bytes bytes;
    WriteStringStringDictionary(bytes, {{"a", "bc"}});
    // A count of 1 in four bytes, then each text behind a length of one byte: 01 61 and 02 62 63.
    EXPECT_EQ(Hex::Lower(bytes), "010000000161026263");
    ByteView whole = bytes, cut = whole.first(bytes.size() - 1);
    EXPECT_EQ(ReadStringStringDictionary(whole).at("a"), "bc");
    EXPECT_THROW(ReadStringStringDictionary(cut), FormatError);

    enum class Suit { Cups = 2, Swords = 7 };
    Bytes numbers, texts;
    WriteEnumIntDictionary<Suit>(numbers, {{Suit::Swords, -1}, {Suit::Cups, 3}});
    WriteEnumStringDictionary<Suit>(texts, {{Suit::Cups, "bc"}});
    // Keys and numbers take four bytes each. The pairs are written as listed, 7 before 2, and -1
    // becomes ffffffff.
    EXPECT_EQ(Hex::Lower(numbers), "0200000007000000ffffffff0200000003000000");
    EXPECT_EQ(Hex::Lower(texts), "0100000002000000026263");
    ByteView numberView = numbers, textView = texts;
    EXPECT_EQ(ReadEnumIntDictionary<Suit>(numberView).at(Suit::Swords), -1);
    EXPECT_EQ(ReadEnumStringDictionary<Suit>(textView).at(Suit::Cups), "bc");
    ByteView cutNumbers = ByteView(numbers).first(numbers.size() - 1);
    EXPECT_THROW(ReadEnumIntDictionary<Suit>(cutNumbers), FormatError);
}

TEST_F(FileUtilTest, TheAlternatePathServesWhenTheFirstFails) {
    ExpectError("[FileUtil] Error saving file: ");
    const fs::path lost = folder / "nowhere/Record";
    // The folder does not exist, so the first path fails and is logged, but the save succeeds
    // through the alternate path and does not throw.
    Save(lost, AsBytes("kept"), "", {.alternatePath = path});
    EXPECT_EQ(AsText(Load(lost, "", path)), "kept");
    EXPECT_EQ(AsText(Load(lost, "", path, true)), "kept");
}

TEST(FileUtilArrays, MissingArraysEqualOnlyEachOther) {
    const std::vector<int> ab{1, 2}, ab2{1, 2}, ac{1, 3}, a{1};
    const struct {
        // Null stands for a missing array. `ab` and `ab2` are separate objects, so their equality
        // rests on the contents.
        const std::vector<int>* left;
        const std::vector<int>* right;
        bool isEqual;
    } cases[] = {{nullptr, nullptr, true}, {&ab, nullptr, false}, {nullptr, &ab, false},
                 {&ab, &a, false},         {&ab, &ac, false},     {&ab, &ab2, true}};
    for (const auto& [left, right, isEqual] : cases) {
        EXPECT_EQ(ArraysAreEqual(left, right), isEqual) << left << " " << right;
    }
}

TEST(FileUtilStreams, ReadFullyFillsTheRangeOrReportsTheEnd) {
    std::istringstream stream("abcd");
    Bytes buffer(5, '.');
    ReadFully(stream, buffer, 1, 3);
    // Three bytes go in from index 1, and the dots on either side stay untouched.
    EXPECT_EQ(AsText(buffer), ".abc.");
    EXPECT_THROW(ReadFully(stream, buffer, 0, 2), IOError) << "one byte is left";
    // The range ends at 6 in a buffer of 5, which is an error of the caller and not of the stream.
    EXPECT_THROW(ReadFully(stream, buffer, 4, 2), std::out_of_range);
}

}  // namespace
}  // namespace gorath
