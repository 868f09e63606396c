/*
 * Checks the in-game console, the error log file and the export of traffic figures. Log lines
 * reach the console through Log, from the main thread or a worker, or directly through HandleLog;
 * the tests then look at its visible entries and clipboard text. The file writers are checked by
 * reading back what they leave in the user data folder.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "backend/diagnostics/Console2.h"
#include "backend/diagnostics/NetworkStats.h"
#include "backend/diagnostics/iOSLogger.h"
#include "engine/storage/UserFolders.h"
#include "foundation/storage/FileUtil.h"
#include "support/ExpectedErrors.h"
#include "support/engine/InterfaceTest.h"

namespace gorath {
namespace {

using Diagnostics = WorldTest;

std::string DataFile(const char* name) {
    return std::string(AsText(FileUtil::ReadAllBytes(UserFolders::Data() / name)));
}

TEST_F(Diagnostics, TheConsoleOpensForErrorsThatItDoesNotExpect) {
    const auto console = Spawn<Console2>();
    console->Ignore("no network");
    AllowError("");
    Log::Warning("unheard");
    // With collapse on, these forty equal lines show as a single entry.
    for (int i = 0; i < 40; ++i) Log::Info("same");
    Log::Error("no network");
    Log::Error(std::string("Island/Tower (TowerView): ") + Component::inactiveTaskMessage);
    EXPECT_FALSE(console->show);
    // Ignoring works on the whole message: "no network" leaves the console closed, while this
    // longer text opens it.
    Log::Error("no network today");
    EXPECT_TRUE(console->show);

    console->collapse = true;
    EXPECT_EQ(console->VisibleEntries().size(), 4u);
    EXPECT_THAT(console->ClipboardText(), testing::StartsWith("no network today\n---"));
    EXPECT_EQ(std::ranges::count(console->ClipboardText(), '-'), 30 * 102);
}

TEST_F(Diagnostics, TheConsoleTakesLinesFromAnyThread) {
    const auto console = Spawn<Console2>();
    std::atomic<bool> isDone = false;
    // The main thread keeps building the clipboard text while the worker logs, so reading and
    // adding overlap. Joining first makes sure that all 200 lines are in before they are counted.
    std::thread worker([&] {
        for (int i = 0; i < 200; ++i) Log::Info("from a worker");
        isDone = true;
    });
    while (!isDone) console->ClipboardText();
    worker.join();
    EXPECT_EQ(
        std::ranges::count(console->VisibleEntries(), "from a worker", &Console2::Log::message),
        200);
}

using ConsoleWindow = InterfaceTest;

TEST_F(ConsoleWindow, ItsButtonsStayBelowALongLog) {
    const auto console = Spawn<Console2>();
    for (int i = 0; i < 100; ++i) console->HandleLog("A line of the log", "", LogLevel::Error);
    // The window gets a few steps to lay itself out before the tap, which aims at a fixed
    // position.
    host.Step(3);
    host.Tap({243, 45});  // "Clear"
    EXPECT_TRUE(console->VisibleEntries().empty());
}

TEST_F(Diagnostics, TheErrorLogStartsAfreshOnlyBeyondItsLimit) {
    const auto path = UserFolders::Data() / "error.log";
    iOSLogger::LogErrorToFile("first", "", LogLevel::Error);
    // The limit is 200 * 1024 * 1024 bytes. At exactly that size "second" is still appended;
    // "third" finds the file larger and starts it anew. The Info line is not written at all.
    resize_file(path, 209'715'200);
    iOSLogger::LogErrorToFile("second", "", LogLevel::Error);
    EXPECT_GT(file_size(path), 209'715'200u);
    iOSLogger::LogErrorToFile("third", "here", LogLevel::Error);
    iOSLogger::LogErrorToFile("chatter", "", LogLevel::Info);
    EXPECT_THAT(DataFile("error.log"),
                testing::MatchesRegex("-+ Error on [A-Za-z]+day, [0-9]+ [A-Za-z]+ [0-9]+ at "
                                      "[0-9]+:[0-9]+:[0-9]+\nthird\n\nStack trace:\nhere\n\n"));
}

TEST_F(Diagnostics, TrafficIsExportedAsDifferencesWithoutTheFirst) {
    const auto stats = Spawn<NetworkStats>();
    // Samples are running totals: 530 - 500 = 30 and 531 - 530 = 1. The first has no predecessor
    // and yields no figure.
    for (const int total : {500, 530, 531}) stats->Sample(total, 0);
    stats->ExportPacketData();
    EXPECT_EQ(DataFile("OutgoingPacketData.csv"), "30,1,");
}

}  // namespace
}  // namespace gorath
