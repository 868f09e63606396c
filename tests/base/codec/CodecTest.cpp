/*
 * Checks the codecs against known answers, by round trips and with damaged input. Base64 and Gzip
 * refuse damage with a FormatError, while the bad texts for Guid and Uri go through TryParse,
 * which reports failure in its result. Unescaping is the exception and leaves what it cannot read
 * as it stands.
 */
#include <gtest/gtest.h>

#include <array>

#include "base/codec/Base64.h"
#include "base/codec/Guid.h"
#include "base/codec/Gzip.h"
#include "base/codec/Hash.h"
#include "base/codec/Hex.h"
#include "base/codec/Uri.h"

namespace gorath {
namespace {

TEST(Base64, MatchesTheStandardAndRefusesDamage) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xFE", "+//+"}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(AsBytes(plain)), encoded);
        // A line break at the end is allowed.
        EXPECT_EQ(Base64::Decode(std::string(encoded) + "\n"), ToBytes(plain));
    }
    // Too short, wrongly padded, going on after the padding, or with a sign outside the alphabet.
    for (const char* bad : {"Z", "Zg=", "Z===", "Zg==Zg==", "Zm9*", "="})
        EXPECT_THROW(Base64::Decode(bad), FormatError) << bad;
}

TEST(Gzip, RoundTripsAndRefusesDamageAndBombs) {
    const Bytes plain(100'000, 'x');
    Bytes packed = Gzip::Compress(plain);
    // The first four characters stand for the three bytes 1F 8B 08, which begin a gzip stream.
    EXPECT_TRUE(Base64::Encode(packed).starts_with("H4sI"));
    EXPECT_EQ(Gzip::Decompress(packed), plain);
    Bytes joined;
    std::size_t blocks = 0;
    Gzip::DecompressInto(packed, [&](ByteView block) {
        ++blocks;
        joined.insert(joined.end(), block.begin(), block.end());
    });
    EXPECT_EQ(joined, plain);
    EXPECT_GT(blocks, 1u) << "handed over as it unpacks, not as a whole";
    // The limit is one byte less than the content, so unpacking has to stop rather than fill
    // memory.
    EXPECT_THROW(Gzip::Decompress(packed, 99'999), FormatError);
    // Every shorter length is tried, the empty one included. None may pass for a complete stream.
    for (std::size_t size = 0; size < packed.size(); ++size)
        ASSERT_THROW(Gzip::Decompress({packed.data(), size}), FormatError);
    // Gzip ends with four bytes of checksum and four of length, so this damages the last byte of
    // the checksum.
    packed[packed.size() - 5] ^= 1;
    EXPECT_THROW(Gzip::Decompress(packed), FormatError);
}

// Gzip allows streams to follow one another, and the reader has to pass from one to the next as if
// they were one.
TEST(Gzip, AReaderUnpacksOnlyWhatIsAskedForAndJoinsStreams) {
    const Bytes first(5'000, 'a');
    const Bytes second(3'000, 'b');
    Bytes packed = Gzip::Compress(first);
    const Bytes more = Gzip::Compress(second);
    packed.insert(packed.end(), more.begin(), more.end());

    Gzip::Reader reader(packed);
    std::array<std::uint8_t, 100> block;
    EXPECT_EQ(reader.Read(block), block.size());
    EXPECT_EQ(block[99], 'a');
    Bytes rest(block.begin(), block.end());
    // A read may return less than it was asked for. Only 0 means the end.
    while (const std::size_t count = reader.Read(block)) {
        ASSERT_LE(count, block.size());
        rest.insert(rest.end(), block.data(), block.data() + count);
    }
    Bytes whole = first;
    whole.insert(whole.end(), second.begin(), second.end());
    EXPECT_EQ(rest, whole);
    EXPECT_EQ(reader.Read(block), 0u) << "stays at the end";

    const auto readAll = [&](Bytes bytes, std::size_t limit = Gzip::DefaultLimit) {
        Gzip::Reader damaged(std::move(bytes), limit);
        while (damaged.Read(block) != 0) continue;
    };
    // The first stream is whole and the second lacks part of its ending, so the error comes only
    // after most of the content was read.
    EXPECT_THROW(readAll(Bytes(packed.begin(), packed.end() - 5)), FormatError);
    EXPECT_THROW(readAll({}), FormatError);
    // The limit holds for both streams together, which are 8,000 bytes, and not for each.
    EXPECT_THROW(readAll(packed, 7'999), FormatError);
}

TEST(Hash, MatchesKnownDigests) {
    EXPECT_EQ(Hex::Lower(Hash::Md5({})), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Hex::Upper(Hash::Sha1(AsBytes("abc"))), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    EXPECT_TRUE(Hex::Lower(Hash::Sha256(AsBytes("abc"))).starts_with("ba7816bf8f01cfea"));
}

TEST(Guid, IsRandomAndSurvivesItsText) {
    EXPECT_NE(Guid::NewGuid(), Guid::NewGuid());
    // Braces and capitals are accepted, but the text written has neither.
    EXPECT_EQ(Guid::Parse("{00112233-4455-6677-8899-AABBCCDDEEFF}").ToString(),
              "00112233-4455-6677-8899-aabbccddeeff");
    for (const char* bad :
         {"", "0011223-34455-6677-8899-aabbccddeeff", "00112233-4455-6677-8899-aabbccddeefg"})
        EXPECT_FALSE(Guid::TryParse(bad)) << bad;
}

TEST(Uri, NormalisesAndCannotBreakARequestLine) {
    // Scheme and host are put in lower case, the port that https has anyway is dropped, and an
    // empty path becomes a slash.
    EXPECT_EQ(Uri("HTTPS://Example.test:443?a=b c#top").ToString(),
              "https://example.test/?a=b%20c#top");
    // Line breaks have to be escaped, or an address could end the request line and add headers of
    // its own.
    EXPECT_EQ(Uri("http://[::1]:81/a\r\nb").ToString(), "http://[::1]:81/a%0D%0Ab");
    for (const char* bad : {"", "/path", "host", "http://", "http://a b/", "http://a:70000",
                            "http://[::1", "http://me@a"})
        EXPECT_FALSE(Uri::TryParse(bad)) << bad;
    EXPECT_EQ(Uri::EscapeDataString("a b&é"), "a%20b%26%C3%A9");
    // Escapes that are broken or cut short stay as they are.
    EXPECT_EQ(Uri::UnescapeDataString("%C3%a9 %zz 5%"), "é %zz 5%");
}

TEST(Uri, ResolvesReferences) {
    // Going up stops at the root, a query replaces only the query, and a fragment keeps both path
    // and query. With two slashes only the scheme is kept.
    const std::pair<const char*, const char*> cases[] = {
        {"g", "http://a/b/c/g"},    {"../../../g", "http://a/g"},
        {"..", "http://a/b/"},      {"/g?u=http://x", "http://a/g?u=http://x"},
        {"?y", "http://a/b/c/d?y"}, {"#s", "http://a/b/c/d?q#s"},
        {"//g", "http://g/"},       {"https://g/h", "https://g/h"}};
    for (const auto& [reference, target] : cases)
        EXPECT_EQ(Uri("http://a/b/c/d?q").Resolve(reference).ToString(), target);
}

}  // namespace
}  // namespace gorath
