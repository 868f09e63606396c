/*
 * Feeds command lines to the parser and checks both ways out: an Invocation for good words, or an
 * exit code after one line of complaint. Parsed turns a list of words into argc and argv, so a
 * case is just a list of strings. The refusals run as one table through a shared loop, and the
 * accepted values have a test of their own. The last two tests bypass the parser and call Run with
 * arguments made by hand, where a mistake must come back as a count of errors.
 */
#include "drive/Options.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/scene/ContentFiles.h"
#include "support/ExpectedErrors.h"

namespace gorath::drive {
namespace {

// The program's name goes in as argv[0], so the words start at argv[1] as in a real call. The
// pointers lead into words, which must not grow once they are collected and which dies on return,
// so a result may not keep pointers into argv.
std::variant<Invocation, int> Parsed(std::vector<std::string> words) {
    words.insert(words.begin(), "gorath-drive");
    std::vector<const char*> argv;
    for (const std::string& word : words) argv.push_back(word.c_str());
    return ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(DriveOptions, ABadValueOfAnyCommandGetsOneLineThatNamesItsOptionAndExitCode2) {
    const std::string missing = "/nonexistent/gorath-drive-options";
    // A plain file, passed where a folder is wanted: the table can then tell a path that is
    // missing from one that exists but is no folder.
    const std::string script = std::filesystem::temp_directory_path() / "drive-options.script";
    std::ofstream(script) << "wait 1\n";
    const std::vector<std::vector<std::string>> cases = {
        // What never ended.
        {"online", "--at-once", "0"},
        {"match", "--shots", "/tmp", "--every", "0"},
        {"match", "--shots", "/tmp", "--every", "nan"},
        {"match", "--shots", "/tmp", "--every", "-1"},
        {"match", "--until", "inf"},
        // What was taken in silence.
        {"match", "--count", "-1"},
        {"online", "--count", "-1"},
        {"popups", "out.png", "--count", "-1"},
        {"road", "--rounds", "-1"},
        {"monkey", "--minutes", "-1"},
        {"match", "--seed", "-1"},
        {"road", "--seed", "-1"},
        {"online", "--seed", "-1"},
        {"match", "--health", "0"},
        {"online", "--health", "-5"},
        {"online-peer", "127.0.0.1:9", "--health", "0"},
        {"match", "--policy", "newcomer", "--career", "0"},
        {"monkey", "--fail-share", "1.5"},
        {"online", "--loss", "101"},
        {"online", "--delay", "-1"},
        {"online", "--flood", "0"},
        {"online-peer", "127.0.0.1:9", "--zone", "-1"},
        {"road", "--match-seconds", "-1"},
        {"road", "--patience", "0"},
        {"monkey", "--patience", "-1"},
        {"shot", "a", "out.png", "--at", "-1"},
        {"shot", "a", "out.png", "--span", "0"},
        {"shot", "a", "out.png", "--pitch", "91"},
        {"popups", "out.png", "--from", "-1"},
        {"road", "--open", "NoSuchScreen"},
        {"road", "--open", "UIController"},
        // What the other options left without effect.
        {"match", "--career", "5"},
        {"match", "--policy", "newcomer", "--heroes", "Giant,Ent"},
        {"match", "--every", "5"},
        {"match", "--until", "60"},
        {"match", "--shots", "/tmp", "--until", "50", "--from", "100"},
        {"match", "--shots", "/tmp", "--every", "60", "--until", "30"},
        // What failed with a line that did not name its option.
        {"match", "--count", "abc"},
        {"popups", "out.png", "--from", "abc"},
        {"match", "--seed", "18446744073709551616"},
        {"shot", "a", "out.png", "--size", "800"},
        {"tournament", "/tmp", "--size", "0x0"},
        {"match", "--policy", "human"},
        {"match", "--heroes", "Giant"},
        {"online", "--mishap", "boom"},
        {"online-peer", "nowhere"},
        {"online-peer", "127.0.0.1:0"},
        // Folders to write into, which must be there.
        {"tournament", missing},
        {"gallery", missing},
        {"match", "--shots", missing},
        {"road", "--pictures", missing},
        {"monkey", "--pictures", script},
        {"shot", "a", missing + "/out.png"},
        {"popups", "/tmp"},
        {"script", missing},
    };
    for (const std::vector<std::string>& words : cases) {
        const std::string shown = Str::Join(words, " ");
        // Both streams are captured before parsing and fetched after it, so each case sees just
        // its own output. The complaint goes to stderr, while stdout must hold the JSON report and
        // nothing else.
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        const auto parsed = Parsed(words);
        const std::string line = testing::internal::GetCapturedStderr();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "{\"errors\":1}\n") << shown;
        // Stops the test if the words were accepted, since std::get<int> below would throw on an
        // Invocation.
        ASSERT_TRUE(std::holds_alternative<int>(parsed)) << shown;
        EXPECT_EQ(std::get<int>(parsed), 2) << shown;
        EXPECT_EQ(std::ranges::count(line, '\n'), 1) << line;
        // The option is the one before the bad value, or the word that stands for it.
        const auto named = std::ranges::find_if(words.rbegin(), words.rend(),
                                                [](const auto& w) { return w.starts_with("--"); });
        // Searching from the back finds the last option: for match --shots /tmp --every 0 that is
        // --every, and a value such as -1 is passed over because it has a single dash. Cases
        // without an option, such as a missing folder for tournament, leave this empty and skip
        // the check of how the line starts.
        const std::string option = named != words.rend() && named != words.rbegin() ? *named : "";
        if (!option.empty()) {
            EXPECT_THAT(line, testing::StartsWith("gorath-drive: " + option + ": ")) << shown;
        }
        EXPECT_THAT(line, testing::EndsWith(" (see --help)\n")) << shown;
    }
    // Refusing a missing folder must not create it on the way.
    EXPECT_FALSE(std::filesystem::exists("/nonexistent"));
    std::filesystem::remove(script);
}

TEST(DriveOptions, GoodValuesAreTakenAndEveryOptionHasACheck) {
    // Values on the edge of what is allowed: the seed is 2^64 - 1, one less than the seed refused
    // above, and --from equals --until, where the table has --from beyond it.
    const auto parsed =
        Parsed({"--verbose", "match", "--seed", "18446744073709551615", "--count", "2", "--shots",
                "/tmp", "--every", "0.5", "--from", "3", "--until", "3", "--heroes", "Giant,Ent"});
    ASSERT_TRUE(std::holds_alternative<Invocation>(parsed));
    const Invocation& invocation = std::get<Invocation>(parsed);
    EXPECT_EQ(invocation.command, "match");
    EXPECT_TRUE(invocation.isVerbose);
    EXPECT_EQ(invocation.arguments.Text("--seed"), "18446744073709551615");
    // WithDefaults fills in what was not typed, but given keeps to what was: --policy reads as
    // computer and yet is absent from given. So an option that was asked for can be told from one
    // that merely has a default.
    const Arguments full =
        WithDefaults(*std::ranges::find(commands(), "match", &Command::name), invocation.arguments);
    EXPECT_EQ(full.Text("--policy"), "computer") << "the default";
    EXPECT_FALSE(full.given.contains("--policy"));
    EXPECT_TRUE(full.given.contains("--every"));
    // The table refuses --career 5 on its own; beside --policy newcomer it is taken.
    EXPECT_TRUE(std::holds_alternative<Invocation>(
        Parsed({"match", "--policy", "newcomer", "--career", "5"})));
    EXPECT_TRUE(std::holds_alternative<Invocation>(Parsed({"road", "--open", "FrontScreen"})));

    // Walks the real command table, so an option added without a check fails here by name. A
    // default that is not empty has to pass its own check, where nullopt means no complaint.
    for (const Command& command : commands()) {
        for (const Command::Option& option : command.options) {
            EXPECT_TRUE(option.check) << command.name << " " << option.name;
            if (option.check && !option.defaultValue.empty()) {
                EXPECT_EQ(option.check(option.defaultValue), std::nullopt)
                    << command.name << " " << option.name;
            }
        }
    }
}

TEST(DriveOptions, ACommandRunDirectlyRefusesABadValueToo) {
    // The first call breaks the check of a single value, the second a rule between two options.
    // Both must come back from Run as one error.
    ExpectError("--count: expected a whole number from 1");
    EXPECT_EQ(drive::Run("match", {{{"--count", "-1"}}}).At("errors"), 1);
    ExpectError("--career: only for --policy newcomer");
    EXPECT_EQ(drive::Run("match", {{{"--career", "2"}}}).At("errors"), 1);
}

TEST(DriveOptions, TheStudiosViewIsRefusedForASubjectWithACameraOfItsOwn) {
    // Lends the content a scene whose child has a Camera. A pitch of 10 is within the range that
    // 91 exceeds above, so the refusal must come from the subject and not from the value.
    const ContentFiles::Overlay scene("scenes/probe.json",
                                      R"({"children": {"Eye": {"Camera": {}}}})");
    const std::string out = std::filesystem::temp_directory_path() / "drive-shot.png";
    ExpectError("--pitch: only in the studio");
    EXPECT_EQ(
        drive::Run("shot", {{{"SUBJECT", "probe"}, {"OUT", out}, {"--pitch", "10"}}}).At("errors"),
        1);
    EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
}  // namespace gorath::drive
