/*
 * Checks the HTTP and JSON helpers: header storage and its binary form, the client's device
 * headers, indentation, and how dates are written and read. Headers match names whatever their
 * case and may hold several values per name. The date tests run the same values through the shared
 * JSON settings, whose converter normalises to UTC, and through plain settings without it. The web
 * client and system information keep global state, so the order of cases can matter there.
 */
#include "backend/http/Headers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <tuple>

#include "backend/http/Response.h"
#include "backend/http/VexloWebClient.h"
#include "backend/json/JsonFormatter.h"
#include "backend/json/JsonSettings.h"
#include "base/FormatError.h"
#include "base/codec/Hex.h"
#include "platform/sdk/SystemInfo.h"
#include "support/ExpectedErrors.h"
#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

TEST(Headers, MergeSpellingsAndReadTypedValues) {
    const DateTime date(1994, 11, 6, 8, 49, 37, DateTimeKind::Utc);
    Headers headers;
    // Names are stored in a canonical spelling, with "ETag" as a special case. Add keeps earlier
    // values, and typed reading takes the last one and tolerates blanks around it, so " 42 " reads
    // as 42.
    headers.Add("x-my-HEADER", "a")
        .Add("X-MY-header", " 42 ")
        .Set("etag", date)
        .Set("Retry-After", 120);

    EXPECT_EQ(
        headers.ToString(),
        "X-My-Header: a\nX-My-Header:  42 \nETag: Sun, 06 Nov 1994 08:49:37 GMT\nRetry-After: 120");
    EXPECT_EQ(headers.Get("x-my-header", std::int64_t{0}), 42);
    EXPECT_EQ(headers.Get("ETAG", {}, false), date);
    // "120" is not a date. With false as last argument the given default comes back; with true the
    // number counts as seconds from now, hence the tolerance of 10 for the time that passes.
    EXPECT_EQ(headers.Get("Retry-After", date, false), date);
    EXPECT_NEAR((headers.Get("Retry-After", date, true) - DateTime::UtcNow()).totalSeconds(), 120,
                10);

    // Four parts give three entries: the media type is filed under the header's own name, the
    // second charset replaces the first, and a parameter without a value maps to an empty text.
    headers.Set("content-type", "text/plain; Charset=ISO-8859-1; flag; charset=latin1");
    const Headers::ContentType type = headers.contentType();
    EXPECT_EQ(type.size(), 3u);
    EXPECT_EQ(type.at("CONTENT-TYPE"), "text/plain");
    EXPECT_EQ(type.at("charset"), "latin1");
    EXPECT_EQ(type.at("FLAG"), "");
    // The single byte 0xe9 is "é" in Latin-1 but not valid UTF-8 on its own, so the charset must
    // have been used.
    EXPECT_EQ(Response::ContentAsString(Bytes{0xe9}, headers), "é");
}

TEST(Headers, AnIndexThatAssignsAndAWalkOfOnePairPerValue) {
    Headers headers;
    headers["content-type"] = "text/plain";
    headers.Add("x-a", "1").Add("X-A", "2");
    // Assigning through the index replaces both "1" and "2" with one value.
    headers["x-A"] = headers["Content-Type"];
    headers.SetAll("Empty", {});
    Headers::Dictionary& map = headers.GetInternalDictionary();
    // Writing to the map directly skips the canonical spelling, so "raw-name" stays as it is,
    // while "x-a" still finds the existing "X-A".
    map["raw-name"] = {"r", "s"};
    map["x-a"].push_back("t");

    const Headers::Pairs walked(headers.begin(), headers.end());
    EXPECT_EQ(walked, (Headers::Pairs{{"Content-Type", "text/plain"},
                                      {"X-A", "text/plain"},
                                      {"X-A", "t"},
                                      {"raw-name", "r"},
                                      {"raw-name", "s"}}))
        << "an assignment replaces every value, a name without values yields none, and the map "
           "itself keeps what is put in it, matching names whatever their case";
    // Counts values, not names: one for Content-Type, two each for X-A and raw-name, none for
    // Empty. Reading by index gives the last value.
    EXPECT_EQ(headers.Count(), 5);
    EXPECT_EQ(headers["X-A"], "t");
    EXPECT_EQ(headers["Raw-Name"], "s");
    EXPECT_TRUE(map.contains("CONTENT-TYPE"));
    EXPECT_EQ(std::as_const(headers)["empty"], "");
}

TEST(Headers, KeepTheirBinaryForm) {
    Bytes bytes;
    Headers().Set("ETag", "\"abc\"").WriteTo(bytes);
    EXPECT_EQ(Hex::Upper(bytes), "01000000044554616701000000052261626322");

    Headers written;
    // The buffer still holds the first header, so it is emptied in the argument. The value of 300
    // characters is longer than one byte can count, which tests the length encoding beyond 255.
    written.Add("A", std::string(300, 'x')).Add("B", "1").Add("A", "2").WriteTo(bytes = {});
    Headers read;
    ByteView input = bytes;
    read.ReadFrom(input);
    EXPECT_EQ(read.ToString(), written.ToString());
    // Leaving off just the last byte must be noticed as a format error.
    input = ByteView(bytes).first(bytes.size() - 1);
    EXPECT_THROW(read.ReadFrom(input), FormatError);
}

TEST(VexloWebClient, SendsTheTimeZoneAndRefusesAnImpossibleOne) {
    ExpectError("Invalid initialization parameters");
    // Hours become hours and minutes, so 5.75 gives 5:45. The last row depends on the one before
    // it: -12.5 is refused with the error expected above, and the +14:00 set earlier stays in
    // force.
    const std::pair<float, const char*> cases[] = {
        {0, "+00:00"}, {5.75f, "+05:45"}, {-3.5f, "-03:30"}, {14, "+14:00"}, {-12.5f, "+14:00"}};
    for (const auto& [hours, text] : cases) {
        VexloWebClient::InitWithClientInfo("a", "b", "c", "d", "e", "f", "g", "h", hours);
        EXPECT_EQ(
            VexloWebClient::CreateGet(Uri("http://a.invalid"))->headers["Vexlo-Device-Time-Zone"],
            text);
    }
}

using VexloWebClientTest = WorldTest;

TEST_F(VexloWebClientTest, SendsTheFirstThreePartVersionOfTheSystemOrItsWholeName) {
    SystemInfo& system = SystemInfo::current();
    // The first group of three numbers in the system's name wins, so "2.3.4" is taken and "5.6.7"
    // ignored. Without such a group the whole name is sent, even though the kernel release would
    // offer "9.0.0".
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Linux 6.1.0-18-amd64", "6.1.0-18-amd64", "6.1.0"},
        {"Haiku R1 2.3.4 beta 5.6.7", "x", "2.3.4"},
        {"Plan 9 4th edition", "9.0.0", "Plan 9 4th edition"},
    };
    for (const auto& [operatingSystem, kernel, version] : cases) {
        system.operatingSystem = operatingSystem;
        system.kernelRelease = kernel;
        EXPECT_EQ(VexloWebClient::GetOSVersion(), version) << operatingSystem;
    }
}

TEST(JsonFormatter, IndentsWithoutLookingIntoTexts) {
    // The escaped quote, comma and bracket inside the text must not end it or cause a line break.
    // An empty object still takes two lines, and blanks between the input's tokens are dropped.
    EXPECT_EQ(JsonFormatter::IndentJson(R"({"a":"x\",[", "b":[1,{}]})"),
              "{\n  \"a\" : \"x\\\",[\",\n  \"b\" : [\n    1,\n    {\n    }\n  ]\n}");
}

TEST(JsonSettings, DatesAreUtcTextAndNothingElse) {
    const DateTime noon(2017, 3, 1, 12, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(JsonSettings::Serialize(noon), "\"2017-03-01T12:00:00.0000000Z\"");
    // A text without a zone is taken as UTC. An empty text is accepted only where the target is
    // optional.
    EXPECT_EQ(JsonSettings::Deserialize<DateTime>("\"2017-03-01 12:00:00\""), noon);
    EXPECT_FALSE(JsonSettings::Deserialize<std::optional<DateTime>>("\"\""));

    const std::pair<const char*, const char*> refused[] = {
        {"5", "Unexpected token parsing date. Expected String, got Integer."},
        {"[]", "Unexpected token parsing date. Expected String, got Array."},
        {"null", "Cannot convert null value to DateTime."},
    };
    for (const auto& [json, message] : refused) {
        try {
            // Each value is wrapped in an array, so it is met as an element that cannot be empty.
            // Only part of the message is compared, which leaves room for further details in it.
            JsonSettings::Deserialize<std::vector<DateTime>>(Format("[{0}]", json));
            ADD_FAILURE() << json;
        } catch (const JsonError& error) {
            EXPECT_NE(std::string_view(error.what()).find(message), std::string_view::npos)
                << error.what();
        }
    }
    EXPECT_THROW(JsonSettings::Deserialize<DateTime>("\"\""), JsonError);
}

TEST(JsonSettings, DatesWithAnOffsetAreKeptAtOffsetZero) {
    const DateTime noon(2017, 3, 1, 12, 0, 0, DateTimeKind::Utc);
    // 17:30 at +05:30 is 12:00 UTC, the same instant as noon.
    const DateTimeOffset eastern(DateTime(2017, 3, 1, 17, 30, 0), TimeSpan(5, 30, 0));
    EXPECT_TRUE(UniversalDateTimeConverter::CanConvert(typeid(std::optional<DateTimeOffset>)));
    EXPECT_EQ(JsonSettings::Serialize(eastern), "\"2017-03-01T12:00:00.0000000+00:00\"");
    EXPECT_EQ(UniversalDateTimeConverter::WriteJson(eastern),
              Json(eastern.ToUniversalTime().ToString()));

    // Four spellings of that noon: 17:30 less 5:30, no offset read as UTC, 07:00 plus 5:00, and
    // one without seconds inside blanks. The original offset is not kept in the result.
    for (const char* text : {"2017-03-01T17:30:00+05:30", "2017-03-01 12:00:00",
                             "2017-03-01T07:00:00.0000000-05:00", " 2017-03-01T12:00Z "}) {
        const auto read = JsonSettings::Deserialize<DateTimeOffset>(Json(text).ToString());
        EXPECT_EQ(read.utcDateTime(), noon) << text;
        EXPECT_EQ(read.offset(), TimeSpan::Zero) << text;
    }
    EXPECT_FALSE(JsonSettings::Deserialize<std::optional<DateTimeOffset>>("\"\""));
    EXPECT_FALSE(JsonSettings::Deserialize<std::optional<DateTimeOffset>>("null"));
    try {
        JsonSettings::Deserialize<std::vector<DateTimeOffset>>("[null]");
        ADD_FAILURE();
    } catch (const JsonError& error) {
        EXPECT_THAT(error.what(),
                    testing::HasSubstr("Cannot convert null value to DateTimeOffset."));
    }

    // Without the converter the offset is the text's own.
    const JsonSerializerSettings plain;
    EXPECT_EQ(JsonSettings::Serialize(eastern, JsonStyle::Compact, &plain),
              "\"2017-03-01T17:30:00.0000000+05:30\"");
    const auto kept =
        JsonSettings::Deserialize<DateTimeOffset>("\"2017-03-01T17:30:00+05:30\"", &plain);
    EXPECT_EQ(kept.offset(), TimeSpan(5, 30, 0));
    EXPECT_EQ(kept, eastern);
}

TEST(JsonSettings, ASettingGivenReplacesTheSharedOne) {
    const DateTime noon(2017, 3, 1, 12, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(&JsonSettings::defaultSettings(), &JsonSettings::defaultSettings());
    EXPECT_TRUE(JsonSettings::defaultSettings().Uses(JsonConverter::UniversalDateTime));
    EXPECT_EQ(UniversalDateTimeConverter::ReadJson(Json("2017-03-01 12:00:00")), noon);

    const JsonSerializerSettings plain;
    // The settings used show in the text: plain ones write no fraction of a second, whereas the
    // shared ones write seven digits. Feeding the request's text back as a reply checks reading
    // with the same settings.
    const RequestPtr request = HTTPFactory::CreatePost(Uri("http://a.invalid"));
    JsonHTTPExtensions::WithJsonContent(*request, noon, JsonStyle::Compact, &plain);
    EXPECT_EQ(request->ToString(), "\"2017-03-01T12:00:00Z\"");
    const Response reply = HTTPFactory::CreateResponse({}, ToBytes(request->ToString()));
    EXPECT_EQ(JsonHTTPExtensions::ParseJson<DateTime>(reply, &plain), noon);
}

}  // namespace
}  // namespace gorath
