#include "service/GorathJsonSerializer.h"

#include <gmock/gmock.h>

#include "foundation/flow/ThreadPooling.h"
#include "service/records/CoreGameRequests.h"
#include "service/records/PlayerRequests.h"
#include "service/records/PlayerResponse.h"
#include "service/records/PurchaseRequests.h"
#include "support/ExpectedErrors.h"
#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

using Serializer = GorathJsonSerializer;
using GorathJsonSerializerTest = WorldTest;

template <class T>
std::string Wire(const T& record) {
    return Json::Parse(Serializer::SerializeObject(record)).ToString();
}

TEST_F(GorathJsonSerializerTest, WritesRequestsAsTheServiceReadsThem) {
    using enum dto::SelectedSkill;
    EXPECT_EQ(Wire(dto::StartCoreGameRequest{}), "{}");
    EXPECT_EQ(Wire(dto::GorathRequest{2}), R"({"GorathType":2,"Currency":0})");
    EXPECT_EQ(Wire(dto::SkillsRequest{2, {{0, Second}, {1, None}}}),
              R"({"GorathType":2,"SkillTree":{"0":"Second","1":"None"}})");
}

TEST_F(GorathJsonSerializerTest, APackedReplyReadsBackWithItsTimesInUtc) {
    const auto player = Serializer::DeserializeObject<dto::PlayerResponse>(
        R"( {"Name": "Zoë", "DailyChallengeEnd": "2026-03-04T12:00:00+02:00", "TipsSeen": null})");
    const std::string packed = Serializer::SerializeObject(player, true);
    EXPECT_THAT(packed, testing::StartsWith("H4sI"));

    const auto unpacked = Serializer::DeserializeObject<dto::PlayerResponse>(packed);
    EXPECT_EQ(Wire(unpacked), Wire(player));
    EXPECT_EQ(unpacked.DailyChallengeEnd, DateTime(2026, 3, 4, 10));
    EXPECT_EQ(unpacked.DailyChallengeEnd.kind(), DateTimeKind::Utc);

    for (const std::string& bad :
         {packed.substr(0, 40), std::string("H4sI!"), std::string("[1]")}) {
        EXPECT_THROW(Serializer::DeserializeObject<dto::PlayerResponse>(bad), std::exception);
    }
}

TEST_F(GorathJsonSerializerTest, ABackgroundReadAlwaysAnswers) {
    ExpectError("[GorathJsonSerializer]");
    std::vector<int> answers;
    for (const char* text : {R"({"VideoId": 7})", "{"}) {
        Serializer::DeserializeObjectAsync<dto::VideoAdSeenRequest>(
            text, [&](const auto& request) { answers.push_back(request ? request->VideoId : -1); });
    }
    ThreadPooling::WaitForWorkers();
    Step();
    EXPECT_THAT(answers, testing::UnorderedElementsAre(7, -1));
}

}  // namespace
}  // namespace gorath
