/*
 * Checks how described types are read from JSON and written back. The tests share one path: Read
 * parses a text and converts it, Rewritten turns the result into text again, and Failure returns
 * the message if reading throws. The small records below describe their fields by name, and
 * registering a class is what lets a $type in the text choose it.
 */
#include <gmock/gmock.h>

#include <map>

#include "base/Bytes.h"
#include "base/OrderedMap.h"
#include "base/codec/Guid.h"
#include "base/json/JsonStream.h"
#include "base/math/Curve.h"
#include "base/math/Gradient.h"
#include "base/math/Quaternion.h"
#include "base/reflect/Fields.h"
#include "base/time/DateTime.h"

namespace gorath {
namespace {

GORATH_NAMED_ENUM(Metal, Gold, Tin);

struct Prize {
    static void Describe(Fields<Prize>& fields) { fields.Add("Count", &Prize::count); }
    virtual ~Prize() = default;
    int count = 1;
};

struct CoinPrize : Prize {
    static void Describe(Fields<CoinPrize>& fields) {
        // Brings in the fields of the base first, so Count is written before metal.
        fields.Base<Prize>();
        fields.Add("metal", &CoinPrize::metal);
    }
    Metal metal = Metal::Tin;
};
GORATH_REGISTER(CoinPrize);

struct Chest {
    static void Describe(Fields<Chest>& fields) {
        fields.Add("weight", &Chest::weight);
        fields.Add("label", &Chest::label);
        fields.Add("opened", &Chest::opened);
        fields.Add("prices", &Chest::prices);
        fields.Add("prizes", &Chest::prizes);
    }
    float weight = 1;
    std::optional<std::string> label;
    std::optional<DateTime> opened;
    OrderedMap<Metal, int> prices;
    std::vector<std::shared_ptr<Prize>> prizes;
};
GORATH_REGISTER(Chest);

template <class T>
T Read(std::string_view text, ReadContext context = {}) {
    return FromJson<T>(Json::Parse(text), context);
}

template <class T>
std::string Rewritten(std::string_view text) {
    return ToJson(Read<T>(text)).ToString();
}

template <class T>
std::string Failure(std::string_view text, ReadContext context = {}) {
    // Only a JsonError is turned into text. An exception of another kind fails the test.
    try {
        Read<T>(text, context);
    } catch (const JsonError& error) {
        return error.what();
    }
    return "no failure";
}

ReadContext WithTypeNames() {
    ReadContext context;
    context.typeNames = true;
    return context;
}

TEST(Json, RecordsKeepDefaultsSkipStrangersAndOmitNulls) {
    EXPECT_EQ(
        Rewritten<Chest>(R"({"prices":{"Tin":2,"7":3,"Gold":1},"opened":"","weight":null,"x":[]})"),
        R"({"weight":1.0,"prices":{"Tin":2,"7":3,"Gold":1},"prizes":[]})");
    // Unlike a date, an empty label is a value and is written back. Only a label that was never
    // set is left out.
    EXPECT_EQ(Rewritten<Chest>(R"({"label":"","weight":0.1})"),
              R"({"weight":0.1,"label":"","prices":{},"prizes":[]})");
    EXPECT_EQ(ToJson(CoinPrize()).ToString(JsonStyle::Indented),
              "{\n  \"Count\": 1,\n  \"metal\": \"Tin\"\n}");
}

TEST(Json, TypeNamesChooseOnlyFittingRegisteredClasses) {
    using Held = std::shared_ptr<Prize>;
    const std::string text = R"({"$type":"CoinPrize","Count":4,"metal":"Gold"})";
    EXPECT_EQ(ToJson(Read<Held>(text, WithTypeNames()), {.typeNames = true}).ToString(), text);
    // Without type names the $type is one more unknown member. A plain Prize is made, and the
    // metal is lost.
    EXPECT_EQ(Rewritten<Held>(text), R"({"Count":4})");
    // Chest is registered but is no Prize, and Bomb is not registered at all. Both have to be
    // refused by name.
    EXPECT_THAT(Failure<Held>(R"({"$type":"Chest"})", WithTypeNames()),
                testing::HasSubstr("Chest"));
    EXPECT_THAT(Failure<Held>(R"({"$type":"Bomb"})", WithTypeNames()), testing::HasSubstr("Bomb"));
}

TEST(Json, ErrorsSayWhere) {
    const std::pair<std::string, const char*> cases[] = {
        {R"({"prizes":[{},{"Count":3000000000}]})", "prizes[1].Count"},
        {R"({"prices":{"Lead":1}})", "prices.Lead"},
        {R"({"opened":"soon"})", "opened"},
        {R"({"weight":1,})", "byte 12"},
        {"{} x", "byte 3"},
        {std::string(100'000, '['), "deep"}};
    for (const auto& [text, place] : cases)
        EXPECT_THAT(Failure<Chest>(text), testing::HasSubstr(place));
}

TEST(Json, AStreamReadsPiecesThatEndAnywhere) {
    // Begins with a byte order mark and holds a letter of two bytes, so that small pieces cut
    // through both.
    const std::string text =
        "\xEF\xBB\xBF{\"name\": \"zo\xC3\xAB\", \"list\": [1, 2.5, true, null]}";
    const Json whole = Json::Parse(text);
    ASSERT_EQ(whole.At("name").AsText(), "zo\xC3\xAB");
    // Tries every size of piece, from single bytes to the whole text at once.
    for (std::size_t size = 1; size <= text.size(); ++size) {
        JsonStream stream;
        for (std::size_t at = 0; at < text.size(); at += size)
            stream.Write(std::string_view(text).substr(at, size));
        EXPECT_EQ(stream.Finish(), whole) << "pieces of " << size;
    }

    JsonStream cut;
    cut.Write(std::string_view(text).substr(0, 20));
    EXPECT_THROW(cut.Finish(), JsonError);
    JsonStream halfAMark;
    halfAMark.Write("\xEF\xBB");
    // Two of the mark's three bytes have come, so anything but the third is an error at once and
    // not only at the end.
    EXPECT_THROW(halfAMark.Write("{}"), JsonError);
    JsonStream wrong;
    wrong.Write("[1,");
    EXPECT_THAT([&] { wrong.Write("]"); },
                testing::ThrowsMessage<JsonError>(testing::HasSubstr("at byte 3")));
}

TEST(Json, AHandlerCanSkipABadMember) {
    ReadContext context;
    // True skips the member, which keeps its default. False lets the error through, as the last
    // check shows with opened.
    context.onMemberError = [](const JsonError& error) { return error.path() == "weight"; };
    const auto chest = Read<Chest>(R"({"weight":"heavy","label":"oak"})", context);
    EXPECT_EQ(chest.weight, 1);
    EXPECT_EQ(chest.label, "oak");
    EXPECT_NE(Failure<Chest>(R"({"opened":3})", context), "no failure");
}

TEST(Json, PlainValuesSurviveAtTheTopLevel) {
    // The first argument is there only to name the type. Text that comes back unchanged shows that
    // nothing was lost or rounded.
    const auto survives = []<class T>(T, std::string_view text) {
        EXPECT_EQ(Rewritten<T>(text), text);
    };
    survives(std::string(), R"("a\"\\\n\u0001é")");
    // The ends of the 64-bit ranges, which a detour through double would round.
    survives(std::int64_t(), "-9223372036854775808");
    survives(std::uint64_t(), "18446744073709551615");
    survives(std::map<std::uint64_t, int>(), R"({"18446744073709551615":1})");
    // JSON has no number for infinity, so it is written as text.
    survives(double(), R"("-Infinity")");
    survives(std::map<int, bool>(), R"({"-1":true})");
    survives(Bytes(), R"("AAH/")");
    survives(Guid(), R"("00112233-4455-6677-8899-aabbccddeeff")");
    survives(TimeSpan(), R"("1.02:03:04")");
    survives(DateTime(), R"("0001-01-01T00:00:00")");
    survives(DateTime(), R"("2017-03-01T12:00:00.25Z")");
    survives(Vector3(), R"({"x":1.0,"y":2.0,"z":3.0})");
    EXPECT_THROW(Read<std::uint64_t>("-1"), JsonError);
    // One more than the largest signed value. It has to be refused and not wrap round.
    EXPECT_THROW(Read<std::int64_t>("9223372036854775808"), JsonError);
}

TEST(Json, UniversalDatesAreUtcWithEveryDecimal) {
    ReadContext context;
    context.universalDates = true;
    const auto date = Read<DateTime>(R"("2017-03-01 12:00:00")", context);
    // The date named no zone and is taken as UTC. All seven decimals are written even when they
    // are zero.
    EXPECT_EQ(ToJson(date, {.universalDates = true}).AsText(), "2017-03-01T12:00:00.0000000Z");
}

TEST(Json, ContentMayUseShortForms) {
    // A single number fills all three parts.
    EXPECT_EQ(Read<Vector3>("2"), (Vector3{2, 2, 2}));
    EXPECT_EQ(Read<Quaternion>("[0,90,0]"), Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(Read<Color>(R"("#FF000080")"), Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(Read<Color>("[0,0,1]"), Color::blue);
    // The way from 4 at 1 down to 0 at 3 is straight, so 1.5 is a quarter along and gives 3.
    EXPECT_FLOAT_EQ(Read<Curve>("[[0,0],[1,4],[3,0]]").Evaluate(1.5f), 3);
    // Three colours lie evenly at 0, .5 and 1. The last is blue with no alpha, so .75 is midway
    // between it and solid black.
    EXPECT_EQ(Read<Gradient>(R"(["#F00","#000","#00F0"])").Evaluate(0.75f),
              (Color{0, 0, 0.5f, 0.5f}));
    EXPECT_THROW(Read<Vector3>("[1,2]"), JsonError);
    EXPECT_THROW(Read<Color>(R"("#12345")"), JsonError);
    // The keys of a curve have to come in order of time.
    EXPECT_THROW(Read<Curve>("[[1,0],[0,0]]"), JsonError);
}

}  // namespace
}  // namespace gorath
