/*
 * Runs the lint command and the script runner against small content files that exist just for a
 * test. An Overlay supplies such a file while it is in scope, so each case sees its own content
 * and leaves none behind. Lint results are read as an error count, script results from the report
 * and from whether Run throws.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "drive/Command.h"
#include "drive/script/Script.h"
#include "engine/scene/ContentFiles.h"
#include "engine/storage/UserFolders.h"
#include "support/ExpectedErrors.h"

namespace gorath::drive {
namespace {

TEST(Lint, FindsNothingInTheShippedContent) {
    EXPECT_EQ(drive::Run("lint").At("errors"), 0);
}

TEST(Lint, CountsEveryMistakeButLeavesFragmentsAlone) {
    const ContentFiles::Overlay faulty("probe/a.json",
                                       R"({"BoxCollider": {"sise": 1}, "Bxo": {}})");
    // The leading underscore marks a fragment, so its misspelt field adds nothing to the count.
    // The two errors are the unknown field and the unknown component in the other file.
    const ContentFiles::Overlay fragment("probe/_b.json", R"({"BoxCollider": {"sise": 1}})");
    ExpectError("probe/a.yaml");
    EXPECT_EQ(drive::Run("lint", {{{"--folder", "probe"}}}).At("errors"), 2);
}

TEST(Lint, FindsNamesThatLeadNowhere) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"LocalizeUILabel": {"key": "NO_LABEL"}})", "no text \"NO_LABEL\""},
        {R"({"LocalizeUGUIText": {"key": "NO_TEXT"}})", "no text \"NO_TEXT\""},
        {R"({"SpriteWidget": {}, "Button": {"pressedSprite": "no/down"}})", "no/down"},
        {R"({"Image": {"sprite": "no/picture"}})", "no/picture"},
        {R"({"AudioSource": {"clip": "no/sound"}})", "no/sound"},
        {R"({"ClipPlayer": {"clips": ["no/clip"]}})", "no/clip"},
        {"[]", "--folder: no template in \"probe\""},
    };
    for (const auto& [json, complaint] : cases) {
        // Replaced on each pass, so a case has one mistake and must yield exactly one error.
        const ContentFiles::Overlay faulty("probe/a.json", json);
        ExpectError(complaint);
        EXPECT_EQ(drive::Run("lint", {{{"--folder", "probe"}}}).At("errors"), 1) << json;
    }
}

TEST(Script, StopsAtTheLineThatFails) {
    const ContentFiles::Overlay scene("scenes/probe.json", R"({"children": {"Big Door": {}}})");
    // Three lines that succeed, with a comment line, a trailing comment and a quoted name among
    // them. The comment line counts too, which puts the failing line at 4.
    const std::string opening = "# a comment\nscene Probe\nwait-for \"Big Door\"  # another\n";
    for (const char* line :
         {"wait-gone \"Big Door\" 0.1", "wait", "wait 1 2", "wait soon", "jump"}) {
        Json report;
        EXPECT_THROW(Script(1, report).Run(opening + line + "\nwait 1", "probe"),
                     std::runtime_error);
        EXPECT_EQ(report.At("line"), 4) << line;
    }
}

TEST(Script, WorksTheInterfaceByName) {
    Json report;
    Script script(1, report);
    // The same script runs three times and keeps its world, so the interface spawned here is still
    // there for the later runs.
    script.Run("spawn preview/interface\ntap Name\ntype Zoe\nwait-text Zoe 1", "typing");
    // Row4 is clipped by its list at first and cannot be tapped; after the drag and a wait for the
    // list to settle, the same tap works.
    EXPECT_THROW(script.Run("tap Row4", "clipped"), std::runtime_error);
    EXPECT_NO_THROW(script.Run("drag-by Row1 0,250\nwait 2\ntap Row4", "scrolled"));
}

TEST(Script, LaunchKeepsTheFilesInTheFolderItIsGiven) {
    const ContentFiles::Overlay scene("scenes/probe.json", R"({"children": {"Door": {}}})");
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "drive-data-dir";
    Json report;
    Script(1, report).Run("launch --data-dir " + folder.string() + " --scene Probe", "probe");
    // The root is shared by the whole process, so the path is read first and the root then put
    // back before anything is compared.
    const std::filesystem::path data = UserFolders::Data();
    UserFolders::SetRoot({});
    EXPECT_EQ(data, folder / "data");
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace gorath::drive
