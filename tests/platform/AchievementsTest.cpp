/*
 * Reports game figures through the GooglePlayAchievements functions and checks which unlocks
 * arrive at the games service. The fixture installs a recording platform in place of that service
 * and selects Android, since reports made on another platform are dropped. A test then calls a
 * report function and drains the recorded list, so one check does not see the unlocks of the one
 * before.
 */
#include "platform/achievements/GooglePlayAchievements.h"

#include <gmock/gmock.h>

#include "platform/FakeJava.h"
#include "platform/sdk/GamesPlatformSdk.h"
#include "platform/sdk/Platform.h"
#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

using testing::IsEmpty;

struct RecordingPlatform : GamesPlatformSdk {
    bool isSignedIn() const override { return signedIn; }
    void ReportProgress(std::string_view id, float percent) override {
        // The percentage is cut to a whole number, so a full unlock reads "matches_100@100".
        unlocked.push_back(std::string(id) + "@" + std::to_string(static_cast<int>(percent)));
    }
    bool signedIn = true;
    std::vector<std::string> unlocked;
};

class AchievementsTest : public WorldTest {
protected:
    AchievementsTest() {
        auto installed = std::make_unique<RecordingPlatform>();
        // The raw pointer is taken before the move, because Install receives the ownership. It is
        // good only while this platform stays installed.
        games = installed.get();
        GamesPlatformSdk::Install(std::move(installed));
        Platform::Set(RuntimePlatform::Android, std::make_shared<FakeJava>());
    }

    std::vector<std::string> Take() { return std::exchange(games->unlocked, {}); }

    RecordingPlatform* games = nullptr;
};

TEST_F(AchievementsTest, UnlocksEachMilestoneThatAFigureReaches) {
    using namespace GooglePlayAchievements;
    // Matches, levels and skins add up: 999 matches reports the milestones at 100 and 500
    // together. A placement counts from zero and matches exactly: 1 unlocks second place alone,
    // while -1 and 3 unlock nothing.
    const struct {
        void (*report)(int);
        int value;
        std::vector<std::string> unlocked;
    } cases[] = {
        {UpdatePlayXMatches, 99, {}},
        {UpdatePlayXMatches, 100, {"matches_100@100"}},
        {UpdatePlayXMatches, 999, {"matches_100@100", "matches_500@100"}},
        {UpdatePlayXMatches, 1000, {"matches_100@100", "matches_500@100", "matches_1000@100"}},
        {UpdateReachLevelX, 8, {}},
        {UpdateReachLevelX, 9, {"level_9@100"}},
        {UpdateReachLevelX, 19, {"level_9@100", "level_19@100"}},
        {UpdateReachLevelX, 29, {"level_9@100", "level_19@100", "level_29@100"}},
        {UpdateNumberOfSkinsBought, 1, {}},
        {UpdateNumberOfSkinsBought, 2, {"skins_2@100"}},
        {UpdateNumberOfSkinsBought, 5, {"skins_2@100", "skins_5@100"}},
        {UpdateNumberOfSkinsBought, 9, {"skins_2@100", "skins_5@100", "skins_9@100"}},
        {UpdateTournamentPlacement, -1, {}},
        {UpdateTournamentPlacement, 0, {"tournament_place_1@100"}},
        {UpdateTournamentPlacement, 1, {"tournament_place_2@100"}},
        {UpdateTournamentPlacement, 2, {"tournament_place_3@100"}},
        {UpdateTournamentPlacement, 3, {}},
    };
    for (const auto& [report, value, unlocked] : cases) {
        report(value);
        EXPECT_EQ(Take(), unlocked) << value;
    }
}

TEST_F(AchievementsTest, ReportsNothingOffAndroidOrSignedOut) {
    games->signedIn = false;
    GooglePlayAchievements::UpdatePlayXMatches(1000);
    // Signed in again, so that the change of platform alone has to hold back the next two calls.
    games->signedIn = true;
    Platform::Set(RuntimePlatform::Linux);
    GooglePlayAchievements::UpdateReachLevelX(30);
    GooglePlayAchievements::UnlockAchievement("any");
    EXPECT_THAT(Take(), IsEmpty());
}

}  // namespace
}  // namespace gorath
