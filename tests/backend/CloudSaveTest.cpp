/*
 * Exercises save synchronisation between two installations that share one simulated store, then
 * runs the online client against a local HTTP server. A device pairs a folder with a working copy
 * opened on it; a test saves on one device, runs Sync and reads what the other ends up with. Both
 * devices live in one process, so calls through the arrow operator first switch the global
 * installation id. Expected error texts are registered before the step that logs them.
 */
#include <gmock/gmock.h>

#include "backend/auth/VexloAuth.h"
#include "backend/cloud/CloudServer.h"
#include "backend/cloud/CloudWorkingCopy.h"
#include "backend/cloud/SimulatedCloudServer.h"
#include "engine/storage/Preferences.h"
#include "foundation/storage/FileUtil.h"
#include "support/ExpectedErrors.h"
#include "support/game/HttpTest.h"

namespace gorath {
namespace {

using Conflicts = CloudWorkingCopy::Conflicts;

class CloudSave : public HttpTest {
protected:
    /// One installation with its working copy.
    struct Device {
        // The folder is built from the member id, not from the parameter, which has been moved
        // from by then. That relies on id being declared before folder.
        Device(std::string name, ICloudServer& store)
            : id(std::move(name)), folder(UserFolders::Data() / id) {
            create_directories(folder);
            Open(store, 1);
        }

        // Replaces the working copy with a new one on the same folder, much like restarting the
        // game: what the device still knows afterwards has to come from the folder. A higher
        // dataVersion stands for a newer build.
        void Open(ICloudServer& store, int dataVersion) {
            copy = std::make_shared<CloudWorkingCopy>(dataVersion, folder, store, "secret");
        }

        /// Also makes this the installation that is running.
        CloudWorkingCopy* operator->() {
            Preferences::SetString("Vexlo.Common.Backend.Installation.id", id);
            return copy.get();
        }

        // Reads through copy rather than the arrow operator, so looking at a device does not
        // change which installation is running.
        std::string Text(const std::string& name) {
            return std::string(AsText(copy->LoadItem(name).value()));
        }

        std::string id;
        std::filesystem::path folder;
        std::shared_ptr<CloudWorkingCopy> copy;
    };

    // The result starts out empty, so a synchronisation that ends without calling back makes
    // value() throw instead of passing for a plain failure.
    bool Sync(Device& device, CloudWorkingCopy::ConflictResolver resolver = {}) {
        std::optional<bool> result;
        Finish(device->Synchronize(resolver, [&](bool isSuccess) { result = isSuccess; }));
        return result.value();
    }

    /// Leaves the tablet with a change that the phone has overtaken.
    void Diverge() {
        // The phone has to synchronise before the tablet saves, so that the store already holds a
        // revision the tablet has not seen. The tablet's own change stays local; the conflict
        // appears when a test synchronises it. A failed ASSERT leaves only this method, not the
        // calling test.
        phone->SaveItem("save", ToBytes("phone"));
        ASSERT_TRUE(Sync(phone));
        tablet->SaveItem("save", ToBytes("tablet"));
        AllowError("Commit failed");
    }

    // The store is a single shared instance and is declared before the devices, whose initialisers
    // use it.
    SimulatedCloudServer& store = SimulatedCloudServer::instance();
    Device phone{"phone", store};
    Device tablet{"tablet", store};
};

TEST_F(CloudSave, TwoCopiesConvergeWhicheverWayAConflictIsResolved) {
    // Each row pairs a way to resolve the conflict with the text both devices must then hold. The
    // rounds build on each other: one ends with the devices equal, and the next diverges them
    // again.
    const std::pair<Action<ICloudConflict&>, const char*> cases[] = {
        {&ICloudConflict::ResolveUsingMine, "tablet"},
        {&ICloudConflict::ResolveUsingTheirs, "phone"},
        {[](ICloudConflict& conflict) { conflict.ResolveWith(ToBytes("both")); }, "both"},
    };
    store.simulatedLatency = 0.01f;
    for (const auto& [resolve, outcome] : cases) {
        Diverge();
        // A second change without a conflict travels along, under a name that begins with the
        // first one's.
        tablet->SaveItem("save.1", ToBytes(outcome));
        EXPECT_TRUE(Sync(tablet, [&](const Conflicts& conflicts) { resolve(*conflicts.at(0)); }));
        store.Reload();
        // A fresh working copy makes the phone's result depend on its folder and the store, not on
        // what the old object remembered.
        phone.Open(store, 1);
        EXPECT_TRUE(Sync(phone));
        for (Device* device : {&phone, &tablet}) {
            EXPECT_EQ(device->Text("save"), outcome);
            EXPECT_EQ(device->Text("save.1"), outcome);
        }
    }
}

TEST_F(CloudSave, AnUnresolvedConflictChangesNothing) {
    Diverge();
    ExpectError("all conflicts were not solved");
    ExpectError("Update failed");
    EXPECT_FALSE(Sync(tablet));

    // This resolver returns without resolving anything, so the update stays open, and a second
    // synchronisation must be refused without ending it.
    const TaskHandle waiting = tablet->Update([](const Conflicts&) {}, {});
    Step(3);
    ExpectError("Cannot synchronize while another");
    EXPECT_FALSE(Sync(tablet));
    EXPECT_TRUE(waiting.isRunning());
    // Nothing will answer the open conflict, so the update is aborted before Finish waits for its
    // end.
    tablet->Abort();
    Finish(waiting);
    EXPECT_FALSE(tablet->isSynchronizing());
    EXPECT_EQ(tablet.Text("save"), "tablet");
}

TEST_F(CloudSave, ASaveDuringItsCommitStaysModified) {
    // The latency keeps the commit under way while the second save happens. The commit then gives
    // the item a revision, but for "first", so "second" must still count as modified.
    store.simulatedLatency = 0.01f;
    phone->SaveItem("save", ToBytes("first"));
    const TaskHandle commit = phone->Commit({});
    phone->SaveItem("save", ToBytes("second"));
    Finish(commit);
    EXPECT_TRUE(phone->isModified() && phone->GetItem("save")->hasRevision());
}

TEST_F(CloudSave, ASaveWhileAConflictIsOpenIsNotOverwritten) {
    // Saved before Diverge, so that the phone's synchronisation there uploads "notes" together
    // with "save".
    phone->SaveItem("notes", ToBytes("phone"));
    Diverge();
    EXPECT_FALSE(Sync(tablet, [&](const Conflicts& conflicts) {
        // The tablet had no change to "notes" when the update began. Saving it while the conflict
        // on "save" is open makes this run fail, and the next one presents "notes" as a conflict
        // of its own.
        tablet->SaveItem("notes", ToBytes("tablet"));
        conflicts.at(0)->ResolveUsingTheirs();
    }));
    EXPECT_EQ(tablet.Text("notes"), "tablet");
    EXPECT_TRUE(
        Sync(tablet, [](const Conflicts& conflicts) { conflicts.at(0)->ResolveUsingMine(); }));
    EXPECT_TRUE(Sync(phone));
    EXPECT_EQ(phone.Text("notes"), "tablet");
}

TEST_F(CloudSave, SaveItemWritesTheGivenRangeOfItsBytes) {
    const Bytes bytes = ToBytes("[phone]");
    // Offset, length and expected text, where length -1 means up to the end. The input has 7
    // bytes: {1, 5} takes bytes 1 to 5, and offset 7 is still allowed but leaves nothing.
    const std::tuple<std::size_t, std::ptrdiff_t, const char*> cases[] = {
        {0, -1, "[phone]"}, {1, 5, "phone"}, {1, -1, "phone]"}, {7, -1, ""}, {7, 0, ""}};
    for (const auto& [offset, length, saved] : cases) {
        phone->SaveItem("save", bytes, {}, offset, length);
        EXPECT_EQ(phone.Text("save"), saved) << offset << ", " << length;
    }
    // Offset 8 lies beyond the 7 bytes, 3 + 5 = 8 runs past them, and -2 is not a length. A
    // refused call leaves the item as the last accepted save wrote it, which was empty.
    for (const auto& [offset, length] :
         {std::pair<std::size_t, std::ptrdiff_t>{8, -1}, {3, 5}, {0, -2}})
        EXPECT_THROW(phone->SaveItem("save", bytes, {}, offset, length), std::out_of_range);
    EXPECT_EQ(phone.Text("save"), "");
}

TEST_F(CloudSave, ACommitLeavesAPlaceholderForWhatOnlyTheStoreHolds) {
    phone->SaveItem("save", ToBytes("phone"));
    ASSERT_TRUE(Sync(phone));
    tablet->SaveItem("notes", ToBytes("tablet"));
    // Commits without updating, so the tablet learns that "save" exists but does not receive its
    // content or revision.
    Finish(tablet->Commit({}));

    const auto placeholder = tablet->GetItem("save");
    ASSERT_TRUE(placeholder);
    EXPECT_TRUE(placeholder->isOutOfDate && !placeholder->isModified);
    EXPECT_FALSE(placeholder->revision || placeholder->sourceInstallationId ||
                 placeholder->sourceDescription);
    EXPECT_EQ(placeholder->timestamp, DateTime::MinValue);
    EXPECT_FALSE(tablet->GetItem("notes")->isModified);

    ExpectError("out of date. Update first.");
    ExpectError("Commit failed");
    // The tablet has changed nothing since, yet the placeholder alone blocks the commit. Sync gets
    // past it because it also updates.
    Finish(tablet->Commit({}));
    EXPECT_TRUE(Sync(tablet));
    EXPECT_EQ(tablet.Text("save"), "phone");
}

TEST_F(CloudSave, UntrackedFilesAreCommittedAndNoNameHarmsAnother) {
    // The files are written behind the working copy's back, so the phone is reopened to find them.
    // "save.tmp" is a name that writing "save" through a temporary file could take, hence the
    // later save of "save".
    for (const char* name : {"save", "save.tmp"})
        FileUtil::Save(phone.folder / name, AsBytes(name), "secret");
    phone.Open(store, 1);
    EXPECT_TRUE(Sync(phone));
    phone->SaveItem("save", ToBytes("later"));
    EXPECT_TRUE(Sync(phone));
    store.Reload();
    EXPECT_TRUE(Sync(tablet));
    for (Device* device : {&phone, &tablet}) EXPECT_EQ(device->Text("save.tmp"), "save.tmp");

    const ICloudItem escaping{.name = "../escaped",
                              ._getBytesFunction = [](const auto&) { return Bytes(); }};
    // Goes straight to the store, so the refusal has to come from the store and not from a working
    // copy.
    Finish(store.CommitItems({escaping}, [](const auto&, CloudServerResult result) {
        EXPECT_EQ(result, CloudServerResult::Error);
    }));
}

TEST_F(CloudSave, NewerDataIsRefusedUntilTheGameCatchesUp) {
    store.SimulateNewRevision("save", ToBytes("future"), {}, "other", 2);
    ExpectError("not compatible with updated data");
    ExpectError("Update failed");
    EXPECT_FALSE(Sync(phone));
    // Reopening at version 1 does not lift the refusal of data marked with version 2; opening at
    // version 2 does.
    phone.Open(store, 1);
    EXPECT_TRUE(phone->isIncompatible());
    phone.Open(store, 2);
    EXPECT_TRUE(Sync(phone));
    EXPECT_EQ(phone.Text("save"), "future");
}

TEST_F(CloudSave, TheOnlineStoreSpeaksItsFormatAndCannotNameAPath) {
    // Handlers are registered before the server starts. The paths are regular expressions, so any
    // prefix matches.
    server->Post(".*/login",
                 [](const auto&, httplib::Response& out) { out.body = R"({"AccessToken":"t"})"; });
    server->Post(".*/commitfiles", [](const auto&, httplib::Response& out) {
        out.body = R"({"Result":"OK","Items":[{"Name":"save","Revision":"r1"}]})";
    });
    server->Post(".*/getupdatedfiles", [](const auto&, httplib::Response& out) {
        out.body = R"({"Items":[{"Name":"fine","Revision":"r","Data":"eA=="},
                                {"Name":"../escaped","Revision":"r","Data":"eA=="}]})";
    });
    server.Start();
    CloudServer online(server.uri(),
                       std::make_shared<VexloAuth>(server.uri(), UserFolders::Data() / "Auth",
                                                   VexloAuthPlatforms::Anonymous));
    phone.Open(online, 3);
    phone->SaveItem("save", ToBytes("x"), "Desk");
    // Succeeds although the stubbed update reply holds a name that is refused: a commit answered
    // with OK is not followed by an update, and the commit is the last request recorded.
    EXPECT_TRUE(Sync(phone));
    EXPECT_EQ(Json::Parse(TakeRequests().back().body).ToString(),
              R"({"Items":[{"Name":"save","MetaData":{"SourceDescription":"Desk",)"
              R"("SourceInstallationId":"phone","DataVersion":3},"Data":"eA=="}]})");

    ExpectError("cannot name an item");
    ExpectError("Update failed");
    // One bad name rejects the whole reply, so "fine" is not kept either. The request lists what
    // the phone holds, with the revision r1 that the commit reply assigned.
    Finish(phone->Update({}, {}));
    EXPECT_EQ(Json::Parse(TakeRequests().back().body).ToString(),
              R"({"Items":[{"Name":"save","Revision":"r1"}]})");
    EXPECT_FALSE(phone->HasItem("fine") || exists(UserFolders::Data() / "escaped"));
    // The last name needs its explicit length of 3, since a plain literal would end at the
    // embedded null character.
    for (const std::string& name : {std::string(), std::string(".."), std::string(".metadata"),
                                    std::string("a\\b"), std::string("a\0b", 3)}) {
        EXPECT_THROW(phone->SaveItem(name, {}), std::invalid_argument);
    }

    // No handler is registered for listing, so the server answers 404 and the callback gets no
    // items.
    ExpectError("[CloudServer] ListItems: Request failed: 404");
    Finish(online.ListItems([](const auto& items, CloudServerResult result) {
        EXPECT_TRUE(!items && result == CloudServerResult::Error);
    }));
}

}  // namespace
}  // namespace gorath
