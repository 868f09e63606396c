/*
 * Pins down the JSON that passes between the game and its service. Records are turned into text
 * and compared as text, replies are read back from plain or packed text, and the resolver is asked
 * which members and which converter a type gets. Packed and plain text go through the same
 * DeserializeObject call, which tells them apart itself. The background read answers through a
 * callback, so its test has to wait before it looks.
 */
#include "service/GorathJsonSerializer.h"

#include <gmock/gmock.h>

#include <algorithm>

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

// Parsing the text and printing it again leaves the layout to Json, so a comparison does not
// depend on the serializer's spacing.
template <class T>
std::string Wire(const T& record) {
    return Json::Parse(Serializer::SerializeObject(record)).ToString();
}

TEST_F(GorathJsonSerializerTest, WritesRequestsAsTheServiceReadsThem) {
    using enum dto::Player::SelectedSkill;
    EXPECT_EQ(Wire(dto::CoreGame::StartCoreGameRequest{}), "{}");
    // The initialiser gives no Currency, yet the text has it as 0: a member at its default value
    // is still written.
    EXPECT_EQ(Wire(dto::Purchase::GorathRequest{2}), R"({"GorathType":2,"Currency":0})");
    EXPECT_EQ(Wire(dto::Player::SkillsRequest{2, {{0, Second}, {1, None}}}),
              R"({"GorathType":2,"SkillTree":{"0":"Second","1":"None"}})");
}

TEST_F(GorathJsonSerializerTest, APackedReplyReadsBackWithItsTimesInUtc) {
    const auto player = Serializer::DeserializeObject<dto::Common::PlayerResponse>(
        R"( {"Name": "Zoë", "DailyChallengeEnd": "2026-03-04T12:00:00+02:00", "TipsSeen": null})");
    const std::string packed = Serializer::SerializeObject(player, true);
    EXPECT_THAT(packed, testing::StartsWith("H4sI"));

    const auto unpacked = Serializer::DeserializeObject<dto::Common::PlayerResponse>(packed);
    EXPECT_EQ(Wire(unpacked), Wire(player));
    // Noon at +02:00 is 10:00 in UTC; a reader that dropped the offset would leave 12 here.
    EXPECT_EQ(unpacked.DailyChallengeEnd, DateTime(2026, 3, 4, 10));
    EXPECT_EQ(unpacked.DailyChallengeEnd.kind(), DateTimeKind::Utc);

    // Three kinds of unreadable input: packed text cut short, the packed prefix with nothing valid
    // behind it, and sound JSON whose top level is an array instead of an object.
    for (const std::string& bad :
         {packed.substr(0, 40), std::string("H4sI!"), std::string("[1]")}) {
        EXPECT_THROW(Serializer::DeserializeObject<dto::Common::PlayerResponse>(bad),
                     std::exception);
    }
}

TEST_F(GorathJsonSerializerTest, TheResolverDecidesMembersAndConverters) {
    using Resolver = Serializer::StaticDataContractResolver;
    using Converter = Resolver::Converter;
    const Resolver& resolver = Resolver::Instance;
    EXPECT_THAT(resolver.CreateProperties<Vector3>(), testing::ElementsAre("x", "y", "z"));
    EXPECT_THAT(resolver.CreateProperties<Vector4>(), testing::ElementsAre("x", "y", "z", "w"));
    EXPECT_EQ(Json::Parse(Serializer::SerializeObject(Vector3{1, 2, 3})).ToString(),
              R"({"x":1.0,"y":2.0,"z":3.0})");
    EXPECT_THAT(resolver.CreateProperties<dto::Player::VideoAdSeenRequest>(),
                testing::ElementsAre("VideoId"));

    EXPECT_EQ(resolver.CreateContract<DateTime>().converter, Converter::UniversalDateTime);
    EXPECT_EQ(resolver.CreateContract<DateTimeOffset>().converter, Converter::UniversalDateTime);
    // 10:00 at two hours behind UTC is 12:00 in UTC, so the hour moves and the offset is written
    // as +00:00.
    EXPECT_EQ(Serializer::SerializeObject(
                  DateTimeOffset(DateTime(2017, 3, 1, 10, 0, 0), TimeSpan(-2, 0, 0))),
              R"("2017-03-01T12:00:00.0000000+00:00")");
    EXPECT_EQ(resolver.CreateContract<dto::Common::CurrencyType>().converter,
              Converter::EnumByName);
    EXPECT_EQ(resolver.CreateContract<int>().converter, Converter::Default);
    EXPECT_EQ(Serializer::SerializeObject(dto::Common::CurrencyType::Token), R"("Token")");
    EXPECT_EQ(Serializer::DeserializeObject<dto::Common::CurrencyType>(R"("Token")"),
              dto::Common::CurrencyType::Token);
}

TEST_F(GorathJsonSerializerTest, APackedTextUnpacksAsAStreamInBlocks) {
    // Large enough to need many blocks, so that reading never holds it whole.
    std::string text;
    // The 2,000 lines come to 18,890 bytes, so blocks of at most 1024 bytes take at least 19
    // writes, well over the 10 asked for below.
    for (int i = 0; i < 2'000; ++i) text += "line " + std::to_string(i) + "\n";
    auto unpacked = Serializer::UnzipWithStream(Serializer::Zip(text));
    struct Collect {
        void Write(ByteView bytes) {
            sizes.push_back(bytes.size());
            copied += AsText(bytes);
        }
        std::vector<std::size_t> sizes;
        std::string copied;
    } sink;
    Serializer::CopyTo(unpacked, sink);
    EXPECT_EQ(sink.copied, text);
    EXPECT_GT(sink.sizes.size(), 10u);
    EXPECT_TRUE(std::ranges::all_of(sink.sizes, [](std::size_t size) { return size <= 1024; }));
}

TEST_F(GorathJsonSerializerTest, ABackgroundReadAlwaysAnswers) {
    ExpectError("[GorathJsonSerializer]");
    std::vector<int> answers;
    for (const char* text : {R"({"VideoId": 7})", "{"}) {
        Serializer::DeserializeObjectAsync<dto::Player::VideoAdSeenRequest>(
            text, [&](const auto& request) { answers.push_back(request ? request->VideoId : -1); });
    }
    // The workers are waited for and a step is run before the answers are read. The two may come
    // in either order, and the cut-off text answers with an empty request, noted as -1.
    ThreadPooling::WaitForWorkers();
    Step();
    EXPECT_THAT(answers, testing::UnorderedElementsAre(7, -1));
}

}  // namespace
}  // namespace gorath
